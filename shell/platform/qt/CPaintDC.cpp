#include "CPaintDC.h"

#include "CWnd.h"

CPaintDC::CPaintDC(CWnd* wnd) : m_wnd(wnd) {
    if (m_wnd) AttachSurface(&m_wnd->PaintSurface());
}

CPaintDC::~CPaintDC() {
    AttachSurface(nullptr);
}
