#include "AboutDlg.h"

#include "CPaintDC.h"
#include "DialogHeader.h"
#include "GameWindow.h"
#include "resource.h"

namespace {

constexpr int kLogoTop = 26; // just below the header rule

} // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
ON_WM_PAINT()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(IDD_ABOUT, pParent) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::OnPaint() {
    CPaintDC dc(this);
    DrawDialogHeader(&dc, u"About", kHeaderBlue);
    // The logo belongs to the game window, which loaded it with its other pictures.
    if (CGameWindow* game = GetGameWindow()) game->DrawBitmap(&dc, IDB_LOGO, 0, kLogoTop);
}

HBRUSH CAboutDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    const UINT id = pWnd ? pWnd->GetDlgCtrlID() : 0;
    if (id == IDC_ABOUT_NAME || id == IDC_ABOUT_PLATFORM || id == IDC_ABOUT_VERSION)
        pDC->SetTextColor(kHeaderBlue);
    return brush;
}
