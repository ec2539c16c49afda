#include "SurfaceProbe.h"

#include "Gdi.h"
#include "GdiObjects.h"
#include "PlatformProbe.h"

namespace SurfaceProbe {
namespace {

// Visits the pixels of area that lie inside image.
template <typename Visit> void ForEachPixel(const QImage& image, const QRect& area, Visit visit) {
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            visit(x, y, row[x]);
    }
}

} // namespace

QRect ToQRect(const RECT& rect) {
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

QRect CellRect(int x, int y) {
    return QRect(kGridPitch * x + kGridOrigin, kGridPitch * y + kGridOrigin, kStonePixels,
                 kStonePixels);
}

QPoint CellCentre(int x, int y) {
    return CellRect(x, y).topLeft() + QPoint(kStonePixels / 2, kStonePixels / 2);
}

QImage ResourceImage(UINT id) {
    HBITMAP bitmap = LoadBitmap(id);
    if (!bitmap) return QImage();
    QImage image = PlatformProbe::BitmapImage(bitmap).convertToFormat(QImage::Format_RGB32);
    DeleteObject(bitmap);
    return image;
}

QRect ChangedArea(const QImage& a, const QImage& b, const QRect& area) {
    QRect changed;
    ForEachPixel(a, area.intersected(b.rect()), [&](int x, int y, QRgb pixel) {
        if ((pixel & RGB_MASK) != (b.pixel(x, y) & RGB_MASK)) changed |= QRect(x, y, 1, 1);
    });
    return changed;
}

int CountPixels(const QImage& image, const QRect& area, const PixelTest& test) {
    int count = 0;
    ForEachPixel(image, area, [&](int, int, QRgb pixel) { count += test(pixel) ? 1 : 0; });
    return count;
}

QRect PixelBounds(const QImage& image, const QRect& area, const PixelTest& test) {
    QRect bounds;
    ForEachPixel(image, area, [&](int x, int y, QRgb pixel) {
        if (test(pixel)) bounds |= QRect(x, y, 1, 1);
    });
    return bounds;
}

bool IsMarkerGreen(QRgb pixel) {
    return qGreen(pixel) >= 150 && qRed(pixel) <= 110 && qBlue(pixel) <= 110;
}

bool IsHintRed(QRgb pixel) {
    return qRed(pixel) >= 170 && qGreen(pixel) <= 90 && qBlue(pixel) <= 90;
}

bool IsStatusNavy(QRgb pixel) {
    return qRed(pixel) <= 24 && qGreen(pixel) <= 24 && qAbs(qBlue(pixel) - 128) <= 24;
}

} // namespace SurfaceProbe
