#pragma once
// Makes the Qt controls of a dialog template's items, one after the other, keeping track of
// the groups that WS_GROUP starts (automatic radio buttons of one group exclude each other and
// are one tab stop).
#include "ResourceTable.h"
#include "WindowStyles.h"

class RadioGroup;
class QWidget;

class DialogControls {
  public:
    explicit DialogControls(QWidget* parent);

    // The control for the item, a child of the parent; nullptr for a class it does not know.
    QWidget* Create(const DialogItemTemplate& item);

    // What the control-colour handler is told the item's control is (CTLCOLOR_...).
    static UINT CtlColorKind(const DialogItemTemplate& item);

  private:
    static bool IsPushButton(const DialogItemTemplate& item);
    static bool IsRadioButton(const DialogItemTemplate& item);
    QWidget* CreateButton(const DialogItemTemplate& item);
    QWidget* CreateStatic(const DialogItemTemplate& item);
    QWidget* CreateEdit(const DialogItemTemplate& item);
    QWidget* CreateListBox(const DialogItemTemplate& item);
    QWidget* CreateComboBox(const DialogItemTemplate& item);
    RadioGroup* CurrentRadioGroup();

    QWidget* m_parent;
    RadioGroup* m_radioGroup = nullptr; // of the current group, made at its first radio button
};
