#pragma once
// Points, sizes and rectangles in logical pixels.
#include "PlatformTypes.h"

struct RECT {
    LONG left, top, right, bottom;
};

struct CPoint {
    LONG x = 0, y = 0;
    CPoint() = default;
    CPoint(LONG px, LONG py) : x(px), y(py) {}
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }
};

struct CSize {
    LONG cx = 0, cy = 0;
    CSize() = default;
    CSize(LONG w, LONG h) : cx(w), cy(h) {}
    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const CSize& o) const { return !(*this == o); }
};
