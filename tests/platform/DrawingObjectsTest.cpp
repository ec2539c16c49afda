// Drawing objects: selection, fonts, bitmaps and icons from the resources, deletion.
#include "DebugBuild.h"
#include "DrawingTestSupport.h"
#include "GdiObjectData.h"
#include "GdiPrivate.h"
#include "PlatformProbe.h"
#include "TestResources.h"
#include <QFontMetrics>

#include <QFontInfo>
#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(DrawingObjectsTest, AFreshDCHasTheDefaultsAndKeepsStateWithoutASurface) {
    CDC dc;
    EXPECT_EQ(RGB(0, 0, 0), dc.GetTextColor());
    EXPECT_EQ(OPAQUE, dc.GetBkMode());
    EXPECT_EQ(RGB(255, 255, 255), dc.GetBkColor());
    EXPECT_EQ(240, dc.GetDeviceCaps(HORZRES));
    EXPECT_EQ(320, dc.GetDeviceCaps(VERTRES));
    EXPECT_EQ(RGB(0, 0, 0), dc.SetTextColor(RGB(0, 0, 255)));
    EXPECT_EQ(RGB(0, 0, 255), dc.GetTextColor());
    EXPECT_EQ(OPAQUE, dc.SetBkMode(TRANSPARENT));
    RECT r{0, 0, 50, 20};
    EXPECT_GT(dc.DrawText(u"x", -1, &r, DT_LEFT), 0); // measured, drawn nowhere

    LOGFONT lf{};
    ASSERT_EQ(int(sizeof lf), GetObject(dc.GetCurrentFont(), sizeof lf, &lf));
    EXPECT_EQ(-10, lf.lfHeight);
    EXPECT_EQ(FW_NORMAL, lf.lfWeight);
    EXPECT_EQ(std::u16string(u"DejaVu Sans Condensed"), std::u16string(lf.lfFaceName));
    EXPECT_EQ(10, Data(dc.GetCurrentFont())->font.pixelSize());
    // The narrow face named, not a wider stand-in: a clock's "59:59" fits a 25-pixel box.
    EXPECT_LE(
        QFontMetrics(Data(dc.GetCurrentFont())->font).horizontalAdvance(QStringLiteral("59:59")),
        26);
    EXPECT_FALSE(DeleteObject(dc.GetCurrentFont())); // a stock object stays
    EXPECT_EQ(sizeof lf, size_t(GetObject(dc.GetCurrentFont(), 0, nullptr)));
}

// Each select hands back what was selected before, so it can be put back.
TEST(DrawingObjectsTest, SelectingReturnsThePreviousObject) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const HFONT stockFont = dc.GetCurrentFont();
    const HPEN stockPen = dc.GetCurrentPen();
    const HBITMAP stockBitmap = dc.GetCurrentBitmap();
    LOGFONT lf{};
    GetObject(stockFont, sizeof lf, &lf);
    HFONT font = CreateFontIndirect(&lf);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HBITMAP bitmap = CreateBitmapOfSize(4, 4);

    EXPECT_EQ(stockFont, dc.SelectObject(font));
    EXPECT_EQ(font, static_cast<HGDIOBJ>(dc.SelectObject(static_cast<HGDIOBJ>(stockFont))));
    EXPECT_EQ(stockPen, dc.SelectObject(pen));
    EXPECT_EQ(pen, dc.SelectObject(stockPen));
    EXPECT_EQ(stockBitmap, dc.SelectObject(bitmap));
    EXPECT_EQ(bitmap, dc.SelectObject(stockBitmap));

    // Through CBitmap, as the off-screen surface selects its own bitmap and puts the old back.
    CBitmap surface;
    ASSERT_TRUE(surface.CreateCompatibleBitmap(&dc, 8, 8));
    CBitmap* old = dc.SelectObject(&surface);
    ASSERT_NE(nullptr, old);
    EXPECT_EQ(stockBitmap, static_cast<HBITMAP>(*old));
    EXPECT_EQ(&surface, dc.SelectObject(old));
    EXPECT_EQ(stockBitmap, dc.GetCurrentBitmap());

    CDC plain; // only a memory DC takes a bitmap
    EXPECT_DEBUG_DEATH(EXPECT_EQ(nullptr, plain.SelectObject(bitmap)), "no memory DC");
    for (HGDIOBJ object : {HGDIOBJ(font), HGDIOBJ(pen), HGDIOBJ(bitmap)}) {
        EXPECT_TRUE(DeleteObject(object));
    }
}

// Deleting objects that a DC still holds: the DC falls back to its stock ones (the hint
// marker's bitmap is deleted before its DC is).
TEST(DrawingObjectsTest, DeletingASelectedObjectLeavesTheDCUsable) {
    SKIP_IN_DEBUG_BUILD();
    MemorySurface target(20, 20);
    CDC markerDC;
    markerDC.CreateCompatibleDC(target.dc());
    HBITMAP marker = LoadBitmap(IDB_HINT);
    ASSERT_NE(nullptr, marker);
    markerDC.SelectObject(marker);
    target.dc()->TransparentImage(0, 0, 14, 14, &markerDC, 0, 0, 14, 14, RGB(255, 255, 255));
    EXPECT_TRUE(DeleteObject(marker));
    EXPECT_FALSE(DeleteObject(marker)); // a second delete is refused, not a double free
    EXPECT_NE(marker, markerDC.GetCurrentBitmap());
    target.dc()->BitBlt(0, 0, 14, 14, &markerDC, 0, 0, SRCCOPY);
    EXPECT_TRUE(markerDC.DeleteDC());

    LOGFONT lf{};
    lf.lfHeight = -12;
    HFONT font = CreateFontIndirect(&lf);
    target.dc()->SelectObject(font);
    DeleteObject(font);
    RECT r{0, 0, 20, 20};
    EXPECT_GT(target.dc()->DrawText(u"1", 1, &r, DT_LEFT), 0);
}

TEST(DrawingObjectsTest, FontsKeepTheirLogicalRecord) {
    LOGFONT lf{};
    lf.lfHeight = -12;
    lf.lfWeight = FW_BOLD;
    lf.lfPitchAndFamily = 0x20;
    std::memcpy(lf.lfFaceName, u"Tahoma", sizeof u"Tahoma");
    HFONT font = CreateFontIndirect(&lf);
    ASSERT_NE(nullptr, font);
    LOGFONT back{};
    ASSERT_EQ(int(sizeof back), GetObject(font, sizeof back, &back));
    EXPECT_EQ(0, std::memcmp(&lf, &back, sizeof lf));
    EXPECT_EQ(0, GetObject(font, sizeof back - 1, &back));

    const QFontInfo info(Data(font)->font);
    EXPECT_EQ(12, info.pixelSize());
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(DeleteObject(font));
}

// The pictures come from the resource table with the depth of their files, as 32-bit images.
TEST(DrawingObjectsTest, BitmapsLoadWithTheirSizeAndDepth) {
    struct Case {
        UINT id;
        int width, height, bits;
    };
    const Case cases[] = {{IDB_BOARD, 240, 250, 8},
                          {IDB_WHITE, 24, 24, 24},
                          {IDB_HINT, 14, 14, 8},
                          {IDR_TOOLBAR, 48, 15, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HBITMAP bitmap = LoadBitmap(c.id);
        ASSERT_NE(nullptr, bitmap);
        BITMAP info{};
        ASSERT_EQ(int(sizeof info), GetObject(bitmap, sizeof info, &info));
        EXPECT_EQ(c.width, info.bmWidth);
        EXPECT_EQ(c.height, info.bmHeight);
        EXPECT_EQ(c.bits, info.bmBitsPixel);
        EXPECT_EQ(QImage::Format_RGB32, Data(bitmap)->image.format());
        DeleteObject(bitmap);
    }
    EXPECT_DEBUG_DEATH(EXPECT_EQ(nullptr, LoadBitmap(999)), "no bitmap 999");
    EXPECT_DEBUG_DEATH(EXPECT_EQ(nullptr, LoadBitmap(IDW_BACK)), "no bitmap"); // a sound
}

TEST(DrawingObjectsTest, TheIconHoldsEverySize) {
    HICON icon = LoadIcon(IDI_APP);
    ASSERT_NE(nullptr, icon);
    const QList<QSize> sizes = Data(icon)->icon.availableSizes();
    EXPECT_GT(sizes.size(), 1);
    for (const QSize& size : sizes) // the sizes a window manager shows, no larger
        EXPECT_LE(size.width(), 64);
    EXPECT_DEBUG_DEATH(EXPECT_EQ(nullptr, LoadIcon(IDB_WHITE)), "no icon");
    EXPECT_TRUE(DeleteObject(icon));
}

// A stone over the board through its mask: the board shows around the stone, the stone in it.
TEST(DrawingObjectsTest, AStoneFromTheResourcesSitsOnTheBoard) {
    MemorySurface view(240, 320);
    CDC source;
    source.CreateCompatibleDC(view.dc());
    HBITMAP board = LoadBitmap(IDB_BOARD), mask = LoadBitmap(IDB_STONE_MASK),
            black = LoadBitmap(IDB_BLACK);
    ASSERT_TRUE(board && mask && black);
    const HBITMAP old = source.SelectObject(board);
    view.dc()->BitBlt(0, 0, 240, 250, &source, 0, 0, SRCCOPY);
    const COLORREF corner = view.at(23, 23);
    const COLORREF centre = view.at(30, 30);
    source.SelectObject(mask);
    view.dc()->StretchBlt(23, 23, 14, 14, &source, 0, 0, 24, 24, SRCAND);
    source.SelectObject(black);
    view.dc()->StretchBlt(23, 23, 14, 14, &source, 0, 0, 24, 24, SRCPAINT);
    source.SelectObject(old);

    EXPECT_EQ(corner, view.at(23, 23));
    const QRgb stone = Data(black)->image.pixel(12, 12);
    EXPECT_EQ(RGB(qRed(stone), qGreen(stone), qBlue(stone)), view.at(30, 30));
    EXPECT_NE(centre, view.at(30, 30));
    for (HBITMAP b : {board, mask, black})
        DeleteObject(b);
}

// The paint DC's pattern: draw off-screen, copy once onto an attached surface, detach, read.
TEST(DrawingObjectsTest, AnAttachedSurfaceReceivesTheOffScreenPicture) {
    QImage window(240, 320, QImage::Format_RGB32);
    window.fill(Qt::black);
    CDC paint;
    PlatformProbe::AttachSurface(paint, &window);
    {
        MemorySurface off(240, 320, RGB(10, 20, 30));
        off.dc()->FillSolidRect(RECT{100, 100, 110, 110}, RGB(200, 0, 0));
        EXPECT_TRUE(paint.BitBlt(0, 0, 240, 320, off.dc(), 0, 0, SRCCOPY));
    }
    PlatformProbe::AttachSurface(paint, nullptr);
    EXPECT_EQ(qRgb(10, 20, 30), window.pixel(0, 0));
    EXPECT_EQ(qRgb(200, 0, 0), window.pixel(105, 105));
}

} // namespace
