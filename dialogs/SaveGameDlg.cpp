#include "SaveGameDlg.h"

#include "Board.h"
#include "CPaintDC.h"
#include "DialogHeader.h"
#include "InputPanel.h"
#include "PlatformClock.h"
#include "PlatformFile.h"
#include "PlatformText.h"
#include "SavedGamesFolder.h"
#include "resource.h"

namespace {

constexpr int kNameLimit = 96;    // what the edit takes
constexpr int kNameCapacity = 96; // what is read back, terminator included
constexpr int kDefaultNameSize = 32;

const WCHAR* const kFailureText = u"File existing. Please try a new file name!";

void FormatDefaultName(const SYSTEMTIME& t, WCHAR (&out)[kDefaultNameSize]) {
    FormatAsciiText(out, "%.04d_%.02d_%.02d_%.02d_%.02d_%.02d", t.wYear, t.wMonth, t.wDay, t.wHour,
                    t.wMinute, t.wSecond);
}

// "." and ".." name the folder itself and its parent, never a saved game.
bool IsDotName(const WCHAR* name) {
    return name[0] == u'.' && (name[1] == 0 || (name[1] == u'.' && name[2] == 0));
}

} // namespace

BEGIN_MESSAGE_MAP(CSaveGameDlg, CDialog)
ON_WM_PAINT()
ON_EN_SETFOCUS(IDC_NAME, OnNameSetFocus)
ON_EN_KILLFOCUS(IDC_NAME, OnNameKillFocus)
END_MESSAGE_MAP()

CSaveGameDlg::CSaveGameDlg(CWnd* pParent, const CBoard& board)
    : CDialog(IDD_SAVE_GAME, pParent), m_board(board) {}

CSaveGameDlg::~CSaveGameDlg() = default;

BOOL CSaveGameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SYSTEMTIME now{};
    GetSystemTime(&now);
    WCHAR name[kDefaultNameSize];
    FormatDefaultName(now, name);
    SendDlgItemMessage(IDC_NAME, EM_LIMITTEXT, kNameLimit, 0);
    SetDlgItemText(IDC_NAME, name);
    // A keyboard user starts in the name: type a new one, or keep the proposed one with Enter.
    GetDlgItem(IDC_NAME)->SetFocus();
    return FALSE;
}

void CSaveGameDlg::OnOK() {
    WCHAR path[kSavedGamePathCapacity];
    GetSavedGamesFolder(path, kSavedGamePathCapacity);
    if (path[0]) CreateDirectory(path, nullptr); // it may exist already
    WCHAR name[kNameCapacity] = {};
    GetDlgItemText(IDC_NAME, name, kNameCapacity);
    const BOOL saved = !IsDotName(name) && BuildSavedGamePath(name, path, kSavedGamePathCapacity) &&
                       m_board.SaveToFile(path);
    if (saved)
        CDialog::OnOK();
    else
        MessageBox(kFailureText, kFailureCaption, MB_OK);
}

void CSaveGameDlg::OnPaint() {
    CPaintDC dc(this);
    DrawDialogHeader(&dc, u"Save Game", kHeaderBlue);
}

void CSaveGameDlg::OnNameSetFocus() {
    ShowInputPanel(this);
}

void CSaveGameDlg::OnNameKillFocus() {
    HideInputPanel(this);
}
