/*
 * Lends a window's paint surface to a DC for the DC's lifetime, clipped to the invalid area when
 * that is less than the client; destruction detaches it, which ends the drawing.
 */
#include "CPaintDC.h"

#include "CDCPrivate.h"
#include "CWnd.h"
#include "CWndPrivate.h"

CPaintDC::CPaintDC(CWnd* wnd) : m_wnd(wnd) {
    if (!m_wnd) return;
    CDCPrivate::AttachSurface(*this, &CWndPrivate::PaintSurface(*m_wnd));
    RECT client{};
    m_wnd->GetClientRect(&client);
    SetHorizontalResolution(client.right); // a dialog may be wider than the screen
    const RECT invalid = CWndPrivate::TakeInvalidRect(*m_wnd);
    if (invalid.left > 0 || invalid.top > 0 || invalid.right < client.right ||
        invalid.bottom < client.bottom)
        SetPaintClip(invalid);
}

CPaintDC::~CPaintDC() {
    CDCPrivate::AttachSurface(*this, nullptr);
}
