#include "AboutDlg.h"

#include "CPaintDC.h"
#include "DialogHeader.h"
#include "GameDlg.h"

namespace {

constexpr UINT IDD_ABOUT = 138;
constexpr UINT IDB_LOGO = 139;
constexpr UINT IDC_NAME_TEXT = 1011;
constexpr UINT IDC_VERSION_TEXT = 1013;
constexpr COLORREF kBlue = RGB(0, 0, 255);

} // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
ON_WM_PAINT()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(IDD_ABOUT, pParent) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::OnPaint() {
    CPaintDC dc(this);
    DrawDialogHeader(&dc, u"About", kBlue);
    // The logo belongs to the game window, which loaded it with its other pictures.
    if (CGameDlg* game = GetGameWindow()) game->DrawBitmap(&dc, IDB_LOGO, 0, 26);
}

HBRUSH CAboutDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    const UINT id = pWnd ? pWnd->GetDlgCtrlID() : 0;
    if (id >= IDC_NAME_TEXT && id <= IDC_VERSION_TEXT) // the three texts
        pDC->SetTextColor(kBlue);
    return brush;
}
