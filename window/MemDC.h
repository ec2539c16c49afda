#pragma once
// The surface of one paint: everything is drawn there and reaches the screen in a single copy,
// so the window never shows a half-drawn picture. The paint DC's surface already reaches the
// screen only once the paint is over, so this draws into it directly, with drawing state of its
// own, instead of into a bitmap of the screen's size that would then be copied there.
#include "CDC.h"
#include "PlatformGeometry.h"

class CMemDC : public CDC {
  public:
    explicit CMemDC(CDC* pTargetDC);
    ~CMemDC() override;

    // False when the target draws nowhere; nothing may be drawn then.
    bool IsReady() const { return m_bReady; }

  private:
    bool m_bReady;
};
