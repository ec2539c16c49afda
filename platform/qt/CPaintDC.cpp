#include "CPaintDC.h"

#include "CWnd.h"

CPaintDC::CPaintDC(CWnd* wnd) : m_wnd(wnd) {
    if (!m_wnd) return;
    AttachSurface(&m_wnd->PaintSurface());
    RECT client{};
    m_wnd->GetClientRect(&client);
    SetHorizontalResolution(client.right); // a dialog may be wider than the screen
    const RECT invalid = m_wnd->TakeInvalidRect();
    if (invalid.left > 0 || invalid.top > 0 || invalid.right < client.right ||
        invalid.bottom < client.bottom)
        SetPaintClip(invalid);
}

CPaintDC::~CPaintDC() {
    AttachSurface(nullptr);
}
