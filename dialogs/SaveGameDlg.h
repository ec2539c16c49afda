#pragma once
// Asks for a name, proposing one from the current UTC date and time, and saves the game's board
// under it in the saved-games folder.
#include "CDialog.h"
#include "MessageMap.h"

class CBoard;

class CSaveGameDlg : public CDialog {
  public:
    CSaveGameDlg(CWnd* pParent, const CBoard& board);
    ~CSaveGameDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnPaint();
    void OnNameSetFocus();
    void OnNameKillFocus();

  private:
    const CBoard& m_board;

    DECLARE_MESSAGE_MAP()
};
