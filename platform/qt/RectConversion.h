#pragma once
// Rectangles between the handheld's edges (right and bottom exclusive) and Qt's.
#include "PlatformGeometry.h"

#include <QRect>

inline QRect ToQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

inline RECT ToRECT(const QRect& r) {
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
