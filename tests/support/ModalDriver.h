#pragma once
// Drives a real dialog through its modal run from inside the run, the way a user would.
#include "CDialog.h"

#include "PlatformProbe.h"
#include <QString>
#include <QWidget>
#include <functional>

class QPushButton;

// Calls action from the event loop once a modal window is open.
void CallWhenModal(const std::function<void()>& action);

// Runs dlg modally and returns its result; whileOpen acts on the open dialog from inside the
// modal loop. A run still open after a few seconds fails the test and is closed, so a broken
// dialog cannot hang the suite.
int RunModal(CDialog& dlg, const std::function<void()>& whileOpen);

struct SeenMessageBox {
    bool shown = false;
    QString text;
    QString caption;
};
// Runs trigger; a message box that it opens is read and answered with its escape button (OK,
// or No).
SeenMessageBox AnswerMessageBox(const std::function<void()>& trigger);

// The control with id as its Qt widget type (nullptr when absent or of another type).
template <typename Widget> Widget* Control(CDialog& dlg, UINT id) {
    CWnd* item = dlg.GetDlgItem(id);
    return item ? qobject_cast<Widget*>(PlatformProbe::Widget(*item)) : nullptr;
}
// A left click on the control with id, near its left end.
void Click(CDialog& dlg, UINT id);
// Key presses that type text into widget, one character at a time.
void TypeText(QWidget* widget, const QString& text);
// A push button of the dialog's window by its text: the template's, or the frame's own.
QPushButton* ButtonByText(CDialog& dlg, const QString& text);
// The dialog's painted client area and controls as the user sees them, at scale 1.
QImage Screenshot(CDialog& dlg);
