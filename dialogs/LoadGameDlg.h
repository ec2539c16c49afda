#pragma once
// Lists the saved games, loads the chosen one into the game window's board, deletes one on Del.
#include "CDialog.h"
#include "MessageMap.h"

class CLoadGameDlg : public CDialog {
  public:
    explicit CLoadGameDlg(CWnd* pParent = nullptr);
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

    DECLARE_MESSAGE_MAP()
};
