#include "SettingDlg.h"

#include "CPaintDC.h"
#include "DialogHeader.h"
#include "Levels.h"
#include "PlatformText.h"
#include "resource.h"

namespace {

UINT CheckState(int on) {
    return on ? BST_CHECKED : BST_UNCHECKED;
}

} // namespace

BEGIN_MESSAGE_MAP(CSettingDlg, CDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

CSettingDlg::CSettingDlg(CWnd* pParent)
    : CDialog(IDD_SETTING, pParent), m_nLevel(0), m_nPeopleFirst(1), m_nSound(1) {}

CSettingDlg::~CSettingDlg() = default;

BOOL CSettingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Every level, easiest first; a level outside the list leaves the combo without a selection.
    for (int level = 0; level < LevelCount(); ++level) {
        WCHAR name[32];
        FormatAsciiText(name, "%s", LevelName(level));
        SendDlgItemMessage(IDC_LEVEL, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    SendDlgItemMessage(IDC_LEVEL, CB_SETCURSEL, WPARAM(m_nLevel), 0);
    CheckDlgButton(m_nPeopleFirst ? IDC_HUMAN_FIRST : IDC_COMPUTER_FIRST, BST_CHECKED);
    CheckDlgButton(IDC_SOUND, CheckState(m_nSound));
    return TRUE;
}

void CSettingDlg::OnOK() {
    m_nLevel = int(SendDlgItemMessage(IDC_LEVEL, CB_GETCURSEL, 0, 0));
    m_nPeopleFirst = IsDlgButtonChecked(IDC_HUMAN_FIRST) == BST_CHECKED ? 1 : 0;
    m_nSound = IsDlgButtonChecked(IDC_SOUND) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}

void CSettingDlg::OnPaint() {
    CPaintDC dc(this);
    DrawDialogHeader(&dc, u"Setting", kHeaderBlue);
}
