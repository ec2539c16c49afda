#pragma once
// A memory DC over a bitmap of its own, as the game's off-screen surface is made.
#include "CBitmap.h"
#include "CDC.h"
#include "GdiObjectData.h"
#include "PlatformProbe.h"

#include <QImage>
#include <QRect>

class MemorySurface {
  public:
    MemorySurface(int width, int height, COLORREF fill = RGB(255, 255, 255)) {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(&m_dc, width, height);
        m_old = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(RECT{0, 0, width, height}, fill);
    }
    ~MemorySurface() {
        m_dc.SelectObject(m_old);
        m_dc.DeleteDC();
    }
    CDC* dc() { return &m_dc; }
    // The pixels drawn so far; the DC stops drawing into them first.
    const QImage& image() {
        PlatformProbe::FinishDrawingInto(&Data(static_cast<HBITMAP>(m_bitmap))->image);
        return Data(static_cast<HBITMAP>(m_bitmap))->image;
    }
    COLORREF at(int x, int y) {
        const QRgb p = image().pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    // The smallest rectangle holding every pixel that is not the given colour.
    QRect inkBounds(COLORREF background) {
        QRect box;
        for (int y = 0; y < image().height(); ++y)
            for (int x = 0; x < image().width(); ++x)
                if (at(x, y) != background) box |= QRect(x, y, 1, 1);
        return box;
    }

  private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
};
