#include "AfxMessageBox.h"

#include "CWinApp.h"
#include "CWnd.h"
#include "FocusReturn.h"
#include "WideText.h"
#include "WindowStyles.h"

#include <QMessageBox>
#include <QPushButton>

#include "ResourceTable.h"

int MessageBoxRunner::Run(QWidget* owner, const WCHAR* text, const WCHAR* caption, UINT type) {
    const FocusReturn focusReturn; // declared first: runs after the box is gone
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
        box.exec();
        return box.clickedButton() == yes ? IDYES : IDNO;
    }
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.exec();
    return int(IDOK);
}

int AfxMessageBox(UINT stringId, UINT type) {
    const CWinApp* app = AfxGetApp();
    QWidget* owner = app && app->m_pMainWnd ? app->m_pMainWnd->GetWidget() : nullptr;
    const WCHAR* text = FindString(stringId);
    return MessageBoxRunner::Run(owner, text ? text : u"", AfxGetAppName(), type);
}
