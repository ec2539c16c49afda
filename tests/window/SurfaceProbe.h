#pragma once
// Looks at the game window's painted surface: where it differs from a picture, and which
// pixels have the colours of the stones, the markers and the status text.
#include "GameLayout.h"
#include "PlatformTypes.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

namespace SurfaceProbe {

using PixelTest = std::function<bool(QRgb)>;

// The board and welcome pictures' place on the surface, and the surface below them.
const QRect kPicture(0, 0, kScreenWidth, kPictureHeight);
const QRect kBelowPicture(0, kPictureHeight, kScreenWidth, kScreenHeight - kPictureHeight);
// The board, down to where the status texts begin.
const QRect kGrid(0, 0, kScreenWidth, kLevelBox.top);

// A rectangle of the window's layout as Qt's (right and bottom are outside it there, inside here).
QRect ToQRect(const RECT& rect);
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
