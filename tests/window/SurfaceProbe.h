#pragma once
// Looks at the game window's painted surface: where it differs from a picture, and which
// pixels have the colours of the stones, the markers and the status text.
#include "PlatformTypes.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

namespace SurfaceProbe {

using PixelTest = std::function<bool(QRgb)>;

// The 14 x 14 square where the stone of board point (x, y) is drawn.
QRect CellRect(int x, int y);
// The centre of that square, where a tap lands on the point.
QPoint CellCentre(int x, int y);
// A resource bitmap as an RGB32 image (null when it is missing).
QImage ResourceImage(UINT id);

// The smallest rectangle holding every pixel of area that differs between a and b (empty: none).
QRect ChangedArea(const QImage& a, const QImage& b, const QRect& area);
int CountPixels(const QImage& image, const QRect& area, const PixelTest& test);
// The bounding rectangle of the pixels of area that pass test (empty: none).
QRect PixelBounds(const QImage& image, const QRect& area, const PixelTest& test);

bool IsMarkerGreen(QRgb pixel);
bool IsHintRed(QRgb pixel);
// RGB(0, 0, 128), or within a little of it where a thin glyph only nearly covers a pixel.
bool IsStatusNavy(QRgb pixel);

} // namespace SurfaceProbe
