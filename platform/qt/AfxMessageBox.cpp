#include "AfxMessageBox.h"

#include "AfterModal.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "CWndPrivate.h"
#include "DialogWindow.h"
#include "MessageBoxRunner.h"
#include "OneLineMessageBox.h"
#include "PlatformDebug.h"
#include "WideText.h"
#include "WindowPlacement.h"
#include "WindowStyles.h"

#include <QMessageBox>
#include <QPushButton>

#include "ResourceTable.h"

namespace {

// The box is laid out only once shown, so it is placed then, before its loop runs.
void RunCentred(OneLineMessageBox& box, QWidget* owner) {
    box.setWindowModality(Qt::ApplicationModal);
    box.KeepTextOnOneLine();
    box.show();
    QWidget* window = owner ? owner->window() : nullptr;
    const auto* dialog = dynamic_cast<const DialogWindow*>(window);
    const QRect clear = dialog ? dialog->MessageBoxClearAreaOnScreen() : QRect();
    if (clear.isEmpty())
        CentreWindowOn(&box, window);
    else
        PlaceWindowOffArea(&box, window, clear);
    box.exec();
}

} // namespace

int MessageBoxRunner::Run(QWidget* owner, const WCHAR* text, const WCHAR* caption, UINT type) {
    const AfterModal afterModal; // declared first: runs once the box is gone
    OneLineMessageBox box(owner);
    // The owner's text size; its scale reaches the box's style through the parent.
    if (owner) box.setFont(owner->font());
    box.setWindowTitle(WideText::ToQString(caption));
    box.setText(WideText::ToQString(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    if ((type & MB_TYPEMASK) == MB_YESNO) {
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        RunCentred(box, owner);
        return box.clickedButton() == yes ? IDYES : IDNO;
    }
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    RunCentred(box, owner);
    return int(IDOK);
}

int AfxMessageBox(UINT stringId, UINT type) {
    const CWinApp* app = AfxGetApp();
    QWidget* owner = app && app->m_pMainWnd ? CWndPrivate::Widget(*app->m_pMainWnd) : nullptr;
    const WCHAR* text = FindString(stringId);
    PLATFORM_ASSERT(text, "AfxMessageBox: no string %u", stringId);
    return MessageBoxRunner::Run(owner, text ? text : u"", AfxGetAppName(), type);
}
