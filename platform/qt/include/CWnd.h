#pragma once
// A window: a dialog, or one of the controls its template made. The dialog's events reach
// its message map; a control's CWnd gives access to the control by the standard messages.
// Message boxes and the input panel come with it, as every window's code calls them.
#include "AfxMessageBox.h"
#include "CCmdTarget.h"
#include "GdiObjects.h"
#include "PlatformInputPanel.h"
#include "WindowMessages.h"
#include <memory>

class CWnd : public CCmdTarget {
  public:
    CWnd();
    ~CWnd() override;

    virtual CWnd* GetDlgItem(UINT id) const; // nullptr: no such control (or no window yet)
    UINT GetDlgCtrlID() const { return m_id; }

    void SetWindowText(const WCHAR* text);
    // Copies at most maxCount - 1 characters and a terminator; returns the characters copied.
    int GetWindowText(WCHAR* buffer, int maxCount) const;
    int GetWindowTextLength() const;

    // WM_SETICON on any window; the combo, list, edit and button messages on controls.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Asks for one paint of the whole client area after the current handler has returned;
    // requests made before that paint coalesce. The background is never erased.
    void Invalidate(BOOL bErase = TRUE);
    // The same, but only rect (client pixels) reaches the screen; nullptr is the whole area.
    void InvalidateRect(const RECT* rect, BOOL bErase = TRUE);

    // Queues message for the message map, to be handled on the window's thread once the current
    // handler has returned; safe from any thread. FALSE: the window does not exist, and the
    // message is dropped (as are those still queued when it goes).
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // A wait cursor over area (client pixels; nullptr: the whole client area) until it is hidden.
    // Clicks there still reach the window.
    void ShowWaitCursor(const RECT* area = nullptr);
    void HideWaitCursor();

    // Starts timer id with the period (at least 10 ms); setting it again restarts its period.
    // Returns id, or 0 when the window does not exist yet.
    UINT SetTimer(UINT id, UINT elapseMs);
    BOOL KillTimer(UINT id);

    // Centres the window over alternateOwner (nullptr: over its parent or the application's
    // main window, else the screen; GetDesktopWindow(): the screen).
    void CenterWindow(CWnd* alternateOwner = nullptr);
    static CWnd* GetDesktopWindow();

    HICON SetIcon(HICON icon, BOOL bigIcon); // returns the icon that slot held before

    // A message box owned by this window: MB_OK answers IDOK, MB_YESNO answers IDYES or IDNO.
    int MessageBox(const WCHAR* text, const WCHAR* caption = nullptr, UINT type = MB_OK);
    // The part of the client area (logical pixels) that this window's message boxes leave
    // uncovered where the screen has room: they open below it, else above it, else centred.
    void KeepClearOfMessageBoxes(const RECT& rect);

    void SetFocus();
    void GetClientRect(RECT* rect) const; // logical pixels, origin at the top left

    // Default handling of events that a handler passes on.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnTimer(UINT nIDEvent);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags); // marks the key as not handled

  private:
    friend class CWndPrivate; // the layer's side: widget, surface and event delivery

    RECT TakeInvalidRect();
    bool TakePaintRequest();
    void DispatchPaint();
    HBRUSH DispatchCtlColor(CDC* dc, CWnd* control, UINT ctlColor);
    void DispatchLButtonDown(UINT flags, CPoint point);
    void DispatchTimer(UINT id);
    LRESULT DispatchPosted(UINT message, WPARAM wParam, LPARAM lParam);
    bool DispatchKeyDown(UINT key);
    bool DispatchCommand(UINT id);
    void DispatchEditFocus(UINT controlId, bool gained);
    bool Dispatch(MessageKind kind, UINT id, MessageArgs& args);
    void ApplyIcons();

    struct QtParts; // the widget, the paint surface, the timers, posted messages, the wait cursor
    std::unique_ptr<QtParts> m_qt;
    UINT m_id = 0;
    CWnd* m_parent = nullptr;
    bool m_paintPending = false;
    RECT m_invalid{}; // empty: nothing
    bool m_keyPassedOn = false;
    HICON m_icons[2] = {nullptr, nullptr}; // small, big
};
