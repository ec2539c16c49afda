#include "MemDC.h"

#include <new>

CMemDC::CMemDC(CDC* pTargetDC, const RECT& rect)
    : m_pBitmap(nullptr), m_pOldBitmap(nullptr), m_pTargetDC(pTargetDC), m_rect(rect) {
    if (!CreateCompatibleDC(pTargetDC)) return;
    m_pBitmap = new (std::nothrow) CBitmap;
    if (!m_pBitmap) return;
    if (!m_pBitmap->CreateCompatibleBitmap(pTargetDC, rect.right - rect.left,
                                           rect.bottom - rect.top))
        return;
    m_pOldBitmap = SelectObject(m_pBitmap);
}

CMemDC::~CMemDC() {
    if (IsReady()) {
        m_pTargetDC->BitBlt(m_rect.left, m_rect.top, m_rect.right - m_rect.left,
                            m_rect.bottom - m_rect.top, this, m_rect.left, m_rect.top, SRCCOPY);
        SelectObject(m_pOldBitmap);
    }
    delete m_pBitmap;
    DeleteDC();
}
