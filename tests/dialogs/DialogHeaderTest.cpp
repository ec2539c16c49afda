// The dialog header drawn into an image: where the title and the rule go, that the title is a
// bold copy of the DC's font, and that the DC's own font, colour and pen survive.
#include "DialogHeader.h"
#include "CDC.h"
#include "PlatformProbe.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlue = 0xFF0000FF;

class DialogHeaderTest : public ::testing::Test {
  protected:
    // Wider than the screen, so that drawing past the screen width would show.
    DialogHeaderTest() : image(300, 40, QImage::Format_RGB32) {
        image.fill(Qt::white);
        PlatformProbe::AttachSurface(dc, &image);
    }
    ~DialogHeaderTest() override { PlatformProbe::AttachSurface(dc, nullptr); }

    QImage Finished() {
        PlatformProbe::AttachSurface(dc, nullptr);
        const QImage copy = image.copy();
        PlatformProbe::AttachSurface(dc, &image);
        return copy;
    }

    static int CountNonWhite(const QImage& img, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                n += img.pixel(x, y) != kWhite;
        }
        return n;
    }

    QImage image;
    CDC dc;
};

TEST_F(DialogHeaderTest, RuleSpansTheScreenWidthOnRow24WhateverTheTitleColour) {
    DrawDialogHeader(&dc, u"Setting", RGB(255, 0, 0));
    const QImage img = Finished();
    for (int x = 0; x < 240; ++x)
        ASSERT_EQ(img.pixel(x, 24), kBlue) << "x " << x;
    for (int x = 240; x < 300; ++x)
        ASSERT_EQ(img.pixel(x, 24), kWhite) << "x " << x;
    EXPECT_EQ(CountNonWhite(img, QRect(0, 25, 300, 15)), 0) << "nothing below the rule";

    int red = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 300; ++x) {
            const QColor c = img.pixelColor(x, y);
            red += c.red() > 128 && c.blue() < 128 && c.green() < 128;
        }
    }
    EXPECT_GT(red, 20) << "the title in its own colour";
}

TEST_F(DialogHeaderTest, TitleStaysBetweenX8AndTheScreenEdge) {
    DrawDialogHeader(&dc, u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                     RGB(0, 0, 255));
    const QImage img = Finished();
    EXPECT_EQ(CountNonWhite(img, QRect(0, 0, 8, 24)), 0);
    EXPECT_EQ(CountNonWhite(img, QRect(240, 0, 60, 24)), 0);
    EXPECT_GT(CountNonWhite(img, QRect(200, 0, 40, 24)), 0) << "the long title reaches the edge";
}

// The title is the DC's own font made bold, vertically centred, left-aligned in (8, 0, 240, 24).
TEST_F(DialogHeaderTest, TitleIsABoldCopyOfTheSelectedFont) {
    LOGFONT lf{};
    GetObject(dc.GetCurrentFont(), sizeof lf, &lf);
    lf.lfHeight = -16;
    lf.lfItalic = 1;
    HFONT italic = CreateFontIndirect(&lf);
    dc.SelectObject(italic);
    DrawDialogHeader(&dc, u"Load Game", RGB(0, 0, 255));
    const QImage header = Finished().copy(0, 0, 300, 24);

    image.fill(Qt::white);
    lf.lfWeight = FW_BOLD;
    HFONT bold = CreateFontIndirect(&lf);
    dc.SelectObject(bold);
    dc.SetTextColor(RGB(0, 0, 255));
    RECT rect{8, 0, 240, 24};
    dc.DrawText(u"Load Game", -1, &rect, DT_SINGLELINE | DT_VCENTER);
    const QImage expected = Finished().copy(0, 0, 300, 24);
    EXPECT_EQ(header, expected);

    dc.SelectObject(italic);
    image.fill(Qt::white);
    dc.DrawText(u"Load Game", -1, &rect, DT_SINGLELINE | DT_VCENTER);
    EXPECT_NE(header, Finished().copy(0, 0, 300, 24)) << "not the plain weight";

    dc.DeleteDC();
    DeleteObject(bold);
    DeleteObject(italic);
}

TEST_F(DialogHeaderTest, LeavesFontTextColourAndPenAsItFoundThem) {
    LOGFONT lf{};
    GetObject(dc.GetCurrentFont(), sizeof lf, &lf);
    HFONT font = CreateFontIndirect(&lf);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    dc.SelectObject(font);
    dc.SelectObject(pen);
    dc.SetTextColor(RGB(10, 20, 30));

    DrawDialogHeader(&dc, u"About", RGB(0, 0, 255));
    EXPECT_EQ(dc.GetCurrentFont(), font);
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetTextColor(), RGB(10, 20, 30));

    // The DC still draws with its own pen.
    dc.MoveTo(0, 30);
    dc.LineTo(10, 30);
    EXPECT_EQ(Finished().pixel(5, 30), 0xFF00FF00);

    dc.DeleteDC();
    DeleteObject(pen);
    DeleteObject(font);
}

} // namespace
