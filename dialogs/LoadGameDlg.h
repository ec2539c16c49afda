#pragma once
// Lists the saved games, has the chosen one loaded, deletes one on Del.
#include "CDialog.h"
#include "MessageMap.h"

#include <functional>

// Loads the saved game at path into the game; false when it cannot be read.
using SavedGameLoader = std::function<bool(const WCHAR* path)>;

class CLoadGameDlg : public CDialog {
  public:
    CLoadGameDlg(CWnd* pParent, SavedGameLoader load);
    ~CLoadGameDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override; // ends with IDOK whether or not anything was loaded

    void OnPaint();
    void OnDelete();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

  private:
    void FillList();
    // The selected item's saved-game path; FALSE when nothing is selected or it cannot be built.
    BOOL SelectedPath(WCHAR* path, int* index);

    SavedGameLoader m_load;

    DECLARE_MESSAGE_MAP()
};
