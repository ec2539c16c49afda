#pragma once
// The About dialog: the logo and the program's name and version in blue.
#include "CDialog.h"
#include "MessageMap.h"

class CGameWindow;

class CAboutDlg : public CDialog {
  public:
    // The logo belongs to game, which loaded it with its other pictures.
    CAboutDlg(CWnd* pParent, CGameWindow& game);
    ~CAboutDlg() override;

    void OnPaint();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  private:
    CGameWindow& m_game;

    DECLARE_MESSAGE_MAP()
};
