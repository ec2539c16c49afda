// Pixels drawn by the device context: raster-op blits, colour-key blits, lines and text.
#include "DrawingTestSupport.h"

#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// A 24 x 24 picture in four quadrants of the given colours.
void FillQuadrants(MemorySurface& s, COLORREF tl, COLORREF tr, COLORREF bl, COLORREF br) {
    s.dc()->FillSolidRect(RECT{0, 0, 12, 12}, tl);
    s.dc()->FillSolidRect(RECT{12, 0, 24, 12}, tr);
    s.dc()->FillSolidRect(RECT{0, 12, 12, 24}, bl);
    s.dc()->FillSolidRect(RECT{12, 12, 24, 24}, br);
}

// The stone's two passes, mask with AND then picture with OR, each scaled 24 -> 14, give
// exact bitwise results on the board colour, also for colours that are not black or white.
TEST(DrawingTest, MaskAndPictureCombineBitwiseWhenScaled) {
    const COLORREF board = RGB(0xC8, 0x96, 0x5A);
    MemorySurface target(40, 40, board);
    MemorySurface mask(24, 24), picture(24, 24);
    FillQuadrants(mask, RGB(0, 0, 0), RGB(255, 255, 255), RGB(0x0F, 0xF0, 0x3C),
                  RGB(255, 255, 255));
    FillQuadrants(picture, RGB(0xE0, 0xE0, 0xE0), RGB(0, 0, 0), RGB(0x01, 0x02, 0x80),
                  RGB(0x30, 0x00, 0x05));
    ASSERT_TRUE(target.dc()->StretchBlt(8, 8, 14, 14, mask.dc(), 0, 0, 24, 24, SRCAND));
    ASSERT_TRUE(target.dc()->StretchBlt(8, 8, 14, 14, picture.dc(), 0, 0, 24, 24, SRCPAINT));

    struct Pixel {
        int x, y;
        COLORREF expected;
    };
    const Pixel pixels[] = {
        {9, 9, RGB(0xE0, 0xE0, 0xE0)}, // picture through a black mask
        {20, 9, board},                // white mask, black picture
        {9, 20, RGB((0xC8 & 0x0F) | 0x01, (0x96 & 0xF0) | 0x02, (0x5A & 0x3C) | 0x80)},
        {20, 20, RGB(0xC8 | 0x30, 0x96, 0x5A | 0x05)}, // board OR picture
        {7, 7, board},                                 // outside the 14 x 14 square
        {22, 22, board},
        {21, 21, RGB(0xC8 | 0x30, 0x96, 0x5A | 0x05)}, // last pixel of the square
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(p.expected, target.at(p.x, p.y)) << p.x << "," << p.y;
}

TEST(DrawingTest, CopyBlitIsExactAndUnscaled) {
    MemorySurface target(30, 30, RGB(1, 2, 3));
    MemorySurface source(24, 24);
    FillQuadrants(source, RGB(10, 20, 30), RGB(40, 50, 60), RGB(70, 80, 90), RGB(100, 110, 120));
    ASSERT_TRUE(target.dc()->BitBlt(5, 5, 20, 20, source.dc(), 2, 2, SRCCOPY));
    EXPECT_EQ(RGB(10, 20, 30), target.at(5, 5));      // source (2, 2)
    EXPECT_EQ(RGB(40, 50, 60), target.at(15, 5));     // source (12, 2)
    EXPECT_EQ(RGB(100, 110, 120), target.at(24, 24)); // source (21, 21)
    EXPECT_EQ(RGB(1, 2, 3), target.at(25, 25));
    EXPECT_EQ(RGB(1, 2, 3), target.at(4, 4));
    EXPECT_FALSE(target.dc()->BitBlt(0, 0, 5, 5, source.dc(), 0, 0, 0x00660046 /* SRCINVERT */));
    EXPECT_FALSE(target.dc()->BitBlt(0, 0, 5, 5, nullptr, 0, 0, SRCCOPY));
}

// Within one image the copy reads the source before writing, like an overlapping move.
TEST(DrawingTest, OverlappingCopyWithinOneSurface) {
    MemorySurface s(10, 1);
    for (int x = 0; x < 10; ++x)
        s.dc()->FillSolidRect(RECT{x, 0, x + 1, 1}, RGB(x, 0, 0));
    s.dc()->BitBlt(2, 0, 8, 1, s.dc(), 0, 0, SRCCOPY);
    for (int x = 2; x < 10; ++x)
        EXPECT_EQ(RGB(x - 2, 0, 0), s.at(x, 0)) << x;
}

TEST(DrawingTest, TransparentImageLeavesOnlyTheKeyColourOut) {
    const COLORREF board = RGB(0, 0, 200);
    MemorySurface target(20, 20, board);
    MemorySurface marker(14, 14, RGB(255, 255, 255));
    marker.dc()->FillSolidRect(RECT{3, 3, 11, 11}, RGB(255, 0, 0));
    marker.dc()->FillSolidRect(RECT{0, 13, 14, 14}, RGB(254, 255, 255)); // near white stays
    ASSERT_TRUE(
        target.dc()->TransparentImage(3, 2, 14, 14, marker.dc(), 0, 0, 14, 14, RGB(255, 255, 255)));
    EXPECT_EQ(board, target.at(3, 2));
    EXPECT_EQ(board, target.at(16, 14));
    EXPECT_EQ(RGB(255, 0, 0), target.at(6, 5));
    EXPECT_EQ(RGB(255, 0, 0), target.at(13, 12));
    EXPECT_EQ(board, target.at(14, 13));
    EXPECT_EQ(RGB(254, 255, 255), target.at(3, 15));
    EXPECT_EQ(board, target.at(3, 16));
}

// The header rule: from (0, 24) to the screen width, the end point itself left out.
TEST(DrawingTest, LinesLeaveTheirEndPointOut) {
    MemorySurface s(241, 40);
    CDC* dc = s.dc();
    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HPEN old = dc->SelectObject(blue);
    dc->MoveTo(0, 24);
    EXPECT_TRUE(dc->LineTo(dc->GetDeviceCaps(HORZRES), 24));
    dc->MoveTo(5, 30);
    dc->LineTo(5, 35);
    dc->LineTo(10, 30); // continues from the previous end
    dc->SelectObject(old);
    DeleteObject(blue);

    EXPECT_EQ(QRect(0, 24, 240, 1), s.inkBounds(RGB(255, 255, 255)) & QRect(0, 0, 241, 25));
    EXPECT_EQ(RGB(255, 255, 255), s.at(240, 24));
    EXPECT_EQ(RGB(0, 0, 255), s.at(5, 34));
    EXPECT_EQ(RGB(0, 0, 255), s.at(5, 35)); // end of the first line, start of the second
    EXPECT_EQ(RGB(0, 0, 255), s.at(9, 31));
    EXPECT_EQ(RGB(255, 255, 255), s.at(10, 30));
}

// Where the ink of a short text lands in its rectangle, by format.
TEST(DrawingTest, TextIsPlacedByItsFormat) {
    enum class H { Left, Center, Right };
    enum class V { Top, Middle };
    struct Case {
        const char* what;
        UINT format;
        H h;
        V v;
    };
    const Case cases[] = {
        {"right, vcenter ignored without single line", DT_RIGHT | DT_VCENTER, H::Right, V::Top},
        {"left top", DT_LEFT, H::Left, V::Top},
        {"single line, vcenter", DT_SINGLELINE | DT_VCENTER, H::Left, V::Middle},
        {"centred, single line, vcenter", DT_CENTER | DT_SINGLELINE | DT_VCENTER, H::Center,
         V::Middle},
        {"right, single line, vcenter", DT_RIGHT | DT_SINGLELINE | DT_VCENTER, H::Right, V::Middle},
    };
    const RECT box{20, 10, 120, 70};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemorySurface s(140, 80);
        s.dc()->SetBkMode(TRANSPARENT);
        s.dc()->SetTextColor(RGB(0, 0, 128));
        RECT r = box;
        EXPECT_GT(s.dc()->DrawText(u"12", -1, &r, c.format), 0);
        const QRect ink = s.inkBounds(RGB(255, 255, 255));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(QRect(20, 10, 100, 60).contains(ink));
        switch (c.h) {
        case H::Left:
            EXPECT_LE(ink.left(), 22);
            break;
        case H::Right:
            EXPECT_GE(ink.right(), 116);
            break;
        case H::Center:
            EXPECT_NEAR(ink.center().x(), 70, 2);
            break;
        }
        if (c.v == V::Top)
            EXPECT_LE(ink.top(), 14);
        else
            EXPECT_NEAR(ink.center().y(), 40, 2);
    }
}

TEST(DrawingTest, TextIsClippedAndOpaqueModeFillsItsBackground) {
    MemorySurface s(100, 40);
    CDC* dc = s.dc();
    EXPECT_EQ(OPAQUE, dc->GetBkMode());
    dc->SetBkColor(RGB(0, 255, 0));
    RECT r{10, 10, 30, 30};
    dc->DrawText(u"Congratulations", 5, &r, DT_LEFT); // "Congr", still wider than the box
    EXPECT_EQ(QRect(10, 10, 20, 20).united(s.inkBounds(RGB(255, 255, 255))), QRect(10, 10, 20, 20));
    EXPECT_EQ(RGB(0, 255, 0), s.at(29, 11));
    EXPECT_EQ(RGB(255, 255, 255), s.at(29, 29)); // below the line of text: not filled
}

// Lines the layer places glyph by glyph come out exactly as Qt's own unshaped text of the same
// font and alignment; text that needs a layout (two lines, a script past Latin-1) still gets one.
TEST(DrawingTest, PlainLinesMatchQtText) {
    struct Case {
        const char16_t* text;
        UINT format;
        int qtFlags;
    };
    const int single = Qt::TextSingleLine;
    const Case cases[] = {
        {u" 0:07", DT_RIGHT | DT_VCENTER, Qt::AlignRight | Qt::AlignTop},
        {u"12:34", DT_RIGHT | DT_SINGLELINE | DT_VCENTER,
         Qt::AlignRight | Qt::AlignVCenter | single},
        {u"Normal", DT_CENTER | DT_SINGLELINE | DT_VCENTER,
         Qt::AlignHCenter | Qt::AlignVCenter | single},
        {u"Wave AVAST", DT_LEFT, Qt::AlignLeft | Qt::AlignTop},
        {u"Zo\u00EB \u00BD", DT_LEFT | DT_SINGLELINE, Qt::AlignLeft | Qt::AlignTop | single},
        {u"two\nlines", DT_CENTER, Qt::AlignHCenter | Qt::AlignTop},
        {u"\u03A9mega", DT_RIGHT, Qt::AlignRight | Qt::AlignTop},
    };
    LOGFONT bold{};
    bold.lfHeight = -13;
    bold.lfWeight = FW_BOLD;
    const char16_t face[] = u"Tahoma";
    std::copy(std::begin(face), std::end(face), bold.lfFaceName);
    const HFONT fonts[] = {static_cast<HFONT>(GetStockObject(SYSTEM_FONT)),
                           CreateFontIndirect(&bold)};
    const RECT box{7, 5, 93, 35};
    for (HFONT font : fonts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
            MemorySurface s(100, 40);
            s.dc()->SetBkMode(TRANSPARENT);
            s.dc()->SetTextColor(RGB(0, 0, 128));
            s.dc()->SelectObject(font);
            RECT r = box;
            s.dc()->DrawText(c.text, -1, &r, c.format);

            QImage expected(100, 40, QImage::Format_RGB32);
            expected.fill(Qt::white);
            QPainter painter(&expected);
            painter.setFont(Data(font)->font);
            painter.setPen(QColor(0, 0, 128));
            painter.setClipRect(QRect(7, 5, 86, 30));
            painter.drawText(QRect(7, 5, 86, 30), c.qtFlags, QString::fromUtf16(c.text));
            painter.end();
            EXPECT_TRUE(expected == s.image()) << "pixels differ";
        }
    }
    DeleteObject(fonts[1]);
}

} // namespace
