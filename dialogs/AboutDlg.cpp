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

CAboutDlg::CAboutDlg(CWnd* pParent, CGameWindow& game)
    : CDialog(IDD_ABOUT, pParent), m_game(game) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::OnPaint() {
    CPaintDC dc(this);
    DrawDialogHeader(&dc, u"About", kHeaderBlue);
    m_game.DrawBitmap(&dc, IDB_LOGO, 0, kLogoTop);
}

HBRUSH CAboutDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    const UINT id = pWnd ? pWnd->GetDlgCtrlID() : 0;
    if (id == IDC_ABOUT_NAME || id == IDC_ABOUT_PLATFORM || id == IDC_ABOUT_VERSION)
        pDC->SetTextColor(kHeaderBlue);
    return brush;
}
