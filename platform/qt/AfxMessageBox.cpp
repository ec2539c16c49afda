#include "AfxMessageBox.h"

#include "AfterModal.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "CWndPrivate.h"
#include "DialogWindow.h"
#include "MessageBoxRunner.h"
#include "PlatformDebug.h"
#include "WideText.h"
#include "WindowPlacement.h"
#include "WindowStyles.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "ResourceTable.h"

namespace {

// Room beside the text for the box's margins, in lines of its font.
constexpr int kChromeLines = 4;

// Qt wraps any text wider than a fixed 500 pixels (and lays the box out again at every layout
// request), so a scaled box breaks even a short text. A label at least as wide as the text on
// one line keeps it there, wherever Qt's own limit for the whole box allows that width.
void KeepTextOnOneLine(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen();
    if (!label || !screen) return;
    const int screenWidth = screen->availableGeometry().width();
    const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    const QFontMetrics metrics(label->font());
    const int oneLine = metrics.horizontalAdvance(label->text()) + 1;
    if (oneLine + kChromeLines * metrics.height() <= boxLimit) label->setMinimumWidth(oneLine);
}

// The box is laid out only once shown, so it is placed then, before its loop runs.
void RunCentred(QMessageBox& box, QWidget* owner) {
    box.setWindowModality(Qt::ApplicationModal);
    KeepTextOnOneLine(box);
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
    QMessageBox box(owner);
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
