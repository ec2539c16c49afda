#pragma once
// Edits copies of the three settings; the caller hands them in and takes them back after OK.
#include "CDialog.h"
#include "MessageMap.h"

class CSettingDlg : public CDialog {
  public:
    explicit CSettingDlg(CWnd* pParent = nullptr);
    ~CSettingDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnPaint();

    int m_nLevel;       // the level's place in the list, easiest first; -1 for none
    int m_nPeopleFirst; // nonzero: the human moves first
    int m_nSound;       // nonzero: sounds on

  private:
    DECLARE_MESSAGE_MAP()
};
