#pragma once
// A dialog built from a dialog template: run modally, its controls made from the template at
// their places, its events delivered through its message map.
#include "CCommandBar.h"
#include "CWnd.h"
#include "WindowStyles.h"
#include <memory>

struct DialogTemplate;
class DialogUnits;
class DialogWindow;

class CDialog : public CWnd {
  public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the window, runs the init hook, shows the window and returns, once the dialog
    // has ended, the result given to EndDialog (-1 when the template does not exist).
    int DoModal();

    // The init hook: runs once the controls exist, before the window is first shown. The base
    // fills combo boxes from the template's init data. TRUE: the first tab stop gets the focus.
    virtual BOOL OnInitDialog();
    virtual void OnOK();     // the base ends the run with IDOK
    virtual void OnCancel(); // the base ends the run with IDCANCEL
    void EndDialog(int result);
    // Whether the current run has been ended (EndDialog called) and waits to return.
    bool HasEnded() const { return m_ended; }

    CWnd* GetDlgItem(UINT id) const override;
    void CheckDlgButton(UINT id, UINT check);
    UINT IsDlgButtonChecked(UINT id) const;
    // Checks button check and clears the other buttons with ids first..last.
    void CheckRadioButton(UINT firstId, UINT lastId, UINT checkId);
    LRESULT SendDlgItemMessage(UINT id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    int GetDlgItemText(UINT id, WCHAR* buffer, int maxCount) const;
    void SetDlgItemText(UINT id, const WCHAR* text);

    // The dialog's command bar, made on the first call; nothing is shown before.
    CCommandBar* GetCommandBar();

  private:
    friend class CDialogPrivate; // the window runs its paints

    void RunPendingPaint();
    void CreateWindow(const DialogTemplate& dialog);
    void CreateControls(const DialogTemplate& dialog, const DialogUnits& units);
    void CreateFrameButtons();
    void FillFromInitData();
    void SetDefaultFocus();
    void RefreshControlColours();
    void DestroyWindow();
    int CommandBarHeight() const;

    UINT m_templateId;
    CWnd* m_parentWnd;
    const DialogTemplate* m_template = nullptr;
    std::unique_ptr<DialogWindow> m_window;
    struct Controls; // the template's controls and the watch on their focus
    std::unique_ptr<Controls> m_controls;
    std::unique_ptr<CCommandBar> m_commandBar;
    bool m_ended = false;
    int m_result = IDCANCEL;

    DECLARE_MESSAGE_MAP()
};
