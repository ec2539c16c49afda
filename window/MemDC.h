#pragma once
// Off-screen surface for one paint: everything is drawn here first and reaches the screen in a
// single copy when the object goes away, so the window never shows a half-drawn picture.
#include "CBitmap.h"
#include "CDC.h"
#include "PlatformGeometry.h"

class CMemDC : public CDC {
  public:
    CMemDC(CDC* pTargetDC, const RECT& rect);
    ~CMemDC() override;

    // False when the surface could not be made; nothing may be drawn then.
    bool IsReady() const { return m_pOldBitmap != nullptr; }

  private:
    CBitmap* m_pBitmap;
    CBitmap* m_pOldBitmap;
    CDC* m_pTargetDC;
    RECT m_rect;
};
