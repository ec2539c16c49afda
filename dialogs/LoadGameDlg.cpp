#include "LoadGameDlg.h"

#include "CPaintDC.h"
#include "DialogHeader.h"
#include "PlatformFile.h"
#include "ResourceTable.h"
#include "SavedGamesFolder.h"
#include "resource.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Cuts ".dat" off a saved game's name; false for any other name.
bool CutExtension(WCHAR* name) {
    const int length = int(std::char_traits<WCHAR>::length(name));
    if (length < kSavedGameExtensionLength ||
        std::char_traits<WCHAR>::compare(name + length - kSavedGameExtensionLength,
                                         kSavedGameExtension, kSavedGameExtensionLength) != 0)
        return false;
    name[length - kSavedGameExtensionLength] = 0;
    return true;
}

} // namespace

BEGIN_MESSAGE_MAP(CLoadGameDlg, CDialog)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_DELETE, OnDelete)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CLoadGameDlg::CLoadGameDlg(CWnd* pParent, SavedGameLoader load)
    : CDialog(IDD_LOAD_GAME, pParent), m_load(std::move(load)) {}

CLoadGameDlg::~CLoadGameDlg() = default;

BOOL CLoadGameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendDlgItemMessage(IDC_LIST, LB_RESETCONTENT, 0, 0);
    FillList();
    SendDlgItemMessage(IDC_LIST, LB_SETCURSEL, 0, 0);
    // The arrows choose a game at once and Enter loads it.
    GetDlgItem(IDC_LIST)->SetFocus();
    return FALSE;
}

// The Delete key is the Del button.
void CLoadGameDlg::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_DELETE) return OnDelete();
    CDialog::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Every file of the folder whose name ends in ".dat", named without it (the temporary of a save
// under way, or cut off, never does). An entry whose path
// could not be rebuilt (too long, or a name with a separator that would
// lead elsewhere) is left out, so every listed item can be loaded and deleted safely.
void CLoadGameDlg::FillList() {
    // The folder is found once: finding it looks at the disk.
    WCHAR folder[kSavedGamePathCapacity];
    GetSavedGamesFolder(folder, kSavedGamePathCapacity);
    const int folderLength = int(std::char_traits<WCHAR>::length(folder));
    if (folderLength == 0 || folderLength + 4 >= kSavedGamePathCapacity) return;
    WCHAR pattern[kSavedGamePathCapacity];
    std::copy_n(folder, folderLength, pattern);
    std::copy_n(u"\\*.*", 5, pattern + folderLength);
    WIN32_FIND_DATA entry;
    const HANDLE find = FindFirstFile(pattern, &entry);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        WCHAR* name = entry.cFileName;
        WCHAR path[kSavedGamePathCapacity];
        if (CutExtension(name) && BuildSavedGamePathIn(folder, name, path, kSavedGamePathCapacity))
            SendDlgItemMessage(IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    } while (FindNextFile(find, &entry));
    FindClose(find);
}

BOOL CLoadGameDlg::SelectedPath(WCHAR* path, int* index) {
    *index = int(SendDlgItemMessage(IDC_LIST, LB_GETCURSEL, 0, 0));
    if (*index == LB_ERR) return FALSE;
    WCHAR text[kSavedGamePathCapacity];
    const LRESULT length = SendDlgItemMessage(IDC_LIST, LB_GETTEXTLEN, WPARAM(*index), 0);
    if (length < 0 || length >= kSavedGamePathCapacity) return FALSE;
    SendDlgItemMessage(IDC_LIST, LB_GETTEXT, WPARAM(*index), reinterpret_cast<LPARAM>(text));
    return BuildSavedGamePath(text, path, kSavedGamePathCapacity);
}

// A game that cannot be read leaves the board as it was and the dialog open.
void CLoadGameDlg::OnOK() {
    WCHAR path[kSavedGamePathCapacity];
    int index = 0;
    if (SelectedPath(path, &index) && !m_load(path)) {
        MessageBox(FindString(IDS_LOAD_FAILED), kFailureCaption, MB_OK);
        return;
    }
    CDialog::OnOK();
}

void CLoadGameDlg::OnDelete() {
    WCHAR path[kSavedGamePathCapacity];
    int index = 0;
    const BOOL built = SelectedPath(path, &index);
    if (index == LB_ERR) return;
    if (built) DeleteFile(path);
    // The item goes whether or not the file could be deleted.
    SendDlgItemMessage(IDC_LIST, LB_DELETESTRING, WPARAM(index), 0);
}

void CLoadGameDlg::OnPaint() {
    CPaintDC dc(this);
    DrawDialogHeader(&dc, u"Load Game", kHeaderBlue);
}
