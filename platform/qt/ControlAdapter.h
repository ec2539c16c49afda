#pragma once
// The standard messages and texts of the controls a dialog template makes, answered by the
// Qt widgets that stand in for them.
#include "PlatformTypes.h"
#include <QString>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

class ControlAdapter {
  public:
    static QString Text(const QWidget* control);
    static void SetText(QWidget* control, const QString& text);
    // Messages the control does not know answer 0.
    static LRESULT Send(QWidget* control, UINT message, WPARAM wParam, LPARAM lParam);

    // Marks a list box as sorted: added strings go to their place, ignoring case.
    static void SetSorted(QListWidget* list, bool sorted);

  private:
    static LRESULT SendToListBox(QListWidget* list, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT SendToComboBox(QComboBox* combo, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT SendToEdit(QLineEdit* edit, UINT message, WPARAM wParam);
    static LRESULT SendToButton(QAbstractButton* button, UINT message, WPARAM wParam);
    static int SortedInsertRow(const QListWidget* list, const QString& text);
    static void SelectRow(QListWidget* list, int row);
};
