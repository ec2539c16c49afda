#pragma once
// The About dialog: the logo and the program's name and version in blue.
#include "CDialog.h"
#include "MessageMap.h"

class CAboutDlg : public CDialog {
  public:
    explicit CAboutDlg(CWnd* pParent = nullptr);
    ~CAboutDlg() override;

    void OnPaint();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  private:
    DECLARE_MESSAGE_MAP()
};
