#pragma once
// Asks for a name, proposing one from the current UTC date and time, and saves the game
// window's board under it in the saved-games folder.
#include "CDialog.h"
#include "MessageMap.h"

class CSaveGameDlg : public CDialog {
  public:
    explicit CSaveGameDlg(CWnd* pParent = nullptr);
    ~CSaveGameDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnPaint();
    void OnNameSetFocus();
    void OnNameKillFocus();

  private:
    DECLARE_MESSAGE_MAP()
};
