// A paint of an invalidated rectangle: the pixels inside are those of a whole paint, the pixels
// outside stay as the last paint left them, for every kind of drawing that goes through a memory
// DC made compatible with the paint DC, and at one and several device pixels per pixel.
#include "CPaintDC.h"
#include "DrawingTestSupport.h"
#include "PlatformProbe.h"
#include "WindowingTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);

class SceneWindow : public CDialog {
  public:
    explicit SceneWindow(UINT templateId) : CDialog(templateId) { SetVariant(0); }

    // Every colour of the scene changes with the variant.
    void SetVariant(int variant) {
        m_variant = variant;
        m_tiles.dc()->FillSolidRect(RECT{0, 0, 12, 24}, Shade(4));
        m_tiles.dc()->FillSolidRect(RECT{12, 0, 24, 12}, kKey);
        m_tiles.dc()->FillSolidRect(RECT{12, 12, 24, 24}, Shade(5));
    }

    void OnPaint() {
        CPaintDC dc(this);
        CDC mem;
        CBitmap picture;
        if (!mem.CreateCompatibleDC(&dc) || !picture.CreateCompatibleBitmap(&dc, 240, 120)) return;
        CBitmap* old = mem.SelectObject(&picture);
        mem.FillSolidRect(RECT{0, 0, 240, 120}, Shade(0));
        mem.StretchBlt(10, 10, 60, 60, m_tiles.dc(), 0, 0, 24, 24, SRCCOPY);
        mem.BitBlt(80, 10, 24, 24, m_tiles.dc(), 0, 0, SRCPAINT);
        mem.TransparentImage(110, 10, 48, 48, m_tiles.dc(), 0, 0, 24, 24, kKey);
        mem.SetBkColor(Shade(1));
        mem.SetTextColor(Shade(2));
        RECT text{10, 75, 230, 100};
        mem.DrawText(u"Clipped 12:34", -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        HPEN pen = CreatePen(PS_SOLID, 3, Shade(3));
        HPEN oldPen = mem.SelectObject(pen);
        mem.MoveTo(0, 119);
        mem.LineTo(239, 0);
        mem.SelectObject(oldPen);
        DeleteObject(pen);
        dc.BitBlt(0, 0, 240, 120, &mem, 0, 0, SRCCOPY);
        dc.FillSolidRect(RECT{0, 120, 240, 130}, Shade(6)); // straight into the window
        mem.SelectObject(old);
    }

  private:
    COLORREF Shade(int i) const {
        return RGB((40 * i + 90 * m_variant) % 256, (70 * i + 20) % 256,
                   (25 * i + 150 * m_variant) % 256);
    }

    int m_variant = 0;
    MemorySurface m_tiles{24, 24};
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SceneWindow, CDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

// The window's picture after one paint of rect (nullptr: of the whole client).
QImage PaintNow(SceneWindow& window, const RECT* rect) {
    if (rect)
        window.InvalidateRect(rect, FALSE);
    else
        window.Invalidate(FALSE);
    PlatformProbe::RunPendingPaint(window);
    PlatformProbe::FinishDrawingInto(&PlatformProbe::PaintSurface(window));
    return PlatformProbe::PaintSurface(window).copy();
}

struct ClipCase {
    const char* name;
    UINT templateId;
    int scale;
    RECT clip;
};

class ClippedPaint : public testing::TestWithParam<ClipCase> {};

TEST_P(ClippedPaint, ChangesOnlyTheInvalidRectangleAndThereAsAWholePaintDoes) {
    const ClipCase& c = GetParam();
    ScaleOverride scale(c.scale);
    SceneWindow window(c.templateId);
    RunModal(window, [&] {
        const QImage before = PaintNow(window, nullptr);
        window.SetVariant(1);
        const QImage clipped = PaintNow(window, &c.clip);
        const QImage whole = PaintNow(window, nullptr);
        ASSERT_EQ(clipped.size(), whole.size());
        const int perPixel = int(whole.devicePixelRatio());
        const QRect inside(c.clip.left * perPixel, c.clip.top * perPixel,
                           (c.clip.right - c.clip.left) * perPixel,
                           (c.clip.bottom - c.clip.top) * perPixel);
        int changedInside = 0, changedOutside = 0, wrong = 0;
        QPoint firstWrong;
        for (int y = 0; y < 130 * perPixel; ++y) {
            for (int x = 0; x < 240 * perPixel; ++x) {
                const bool in = inside.contains(x, y);
                (in ? changedInside : changedOutside) += before.pixel(x, y) != whole.pixel(x, y);
                if (clipped.pixel(x, y) != (in ? whole : before).pixel(x, y) && wrong++ == 0)
                    firstWrong = QPoint(x, y);
            }
        }
        EXPECT_GT(changedInside, 0) << "the scene changes inside";
        EXPECT_GT(changedOutside, 0) << "and outside";
        EXPECT_EQ(wrong, 0) << "the first at " << firstWrong.x() << "," << firstWrong.y();
        window.EndDialog(IDOK);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ClippedPaint,
    testing::Values(ClipCase{"PictureAcrossEverything", IDD_PICTURE, 1, {30, 5, 130, 125}},
                    ClipCase{"PictureInsideOneBlit", IDD_PICTURE, 1, {20, 20, 40, 40}},
                    ClipCase{"DialogAtTwoDevicePixels", IDD_NOTE, 2, {50, 60, 200, 128}}),
    [](const testing::TestParamInfo<ClipCase>& tested) { return std::string(tested.param.name); });

} // namespace
