// The picture window on a desktop: its picture shown crisply at the window's scale, taps mapped
// back to the handheld's pixels, coalesced repaints, and timers that tick through nested loops.
#include "CPaintDC.h"
#include "Gdi.h"
#include "PlatformProbe.h"
#include "TestResources.h"
#include "WindowingTestSupport.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Opens a picture window in its real modal loop and compares its pixels, taps, repaints, timers,
// icons and placement with worked-out numbers. Tests that open it pass RunModal a lambda, which
// runs inside DoModal, looks at the widget through PlatformProbe and ends the run with EndDialog.
// PictureWindow's handlers record what arrives in public members that the lambdas read. Where a
// test depends on exact widget sizes, a ScaleOverride comes before the window, so that it opens at
// that scale.
constexpr COLORREF kBackground = RGB(0, 0, 255);
constexpr COLORREF kDot = RGB(255, 0, 0);
// Fills surface rows 250 to 319, which lie below the 250-row picture, so a pixel of this colour
// shows that the window is displaying rows beyond the picture.
constexpr COLORREF kBelowPicture = RGB(255, 255, 0);

class PictureWindow : public CDialog {
  public:
    PictureWindow() : CDialog(IDD_PICTURE) {}
    int paints = 0;
    int ticks = 0;
    std::vector<CPoint> taps;
    // Runs on each tick, in whichever loop delivers it; it may hold references to a test's locals,
    // so it must be cleared before they go.
    std::function<void()> onTick;

    void OnPaint() {
        ++paints;
        CPaintDC dc(this);
        dc.FillSolidRect(RECT{0, 0, 240, 320}, kBackground);
        // RECT's right and bottom are exclusive, so this is one logical pixel; at scale 2 it must
        // cover widget pixels 20 to 21 across and 40 to 41 down.
        dc.FillSolidRect(RECT{10, 20, 11, 21}, kDot);
        dc.FillSolidRect(RECT{239, 249, 240, 250}, kDot); // the last pixel shown
        dc.FillSolidRect(RECT{0, 250, 240, 320}, kBelowPicture);
    }
    void OnLButtonDown(UINT, CPoint point) { taps.push_back(point); }
    void OnTimer(UINT) {
        ++ticks;
        // Calling an empty std::function throws, and tests that only count ticks leave it empty.
        if (onTick) onTick();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PictureWindow, CDialog)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_TIMER()
END_MESSAGE_MAP()

QColor Colour(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TEST(Windowing, PictureWindowShowsItsPictureAtTheScaleWithoutSmoothing) {
    ScaleOverride scale(2);
    PictureWindow window;
    RunModal(window, [&] {
        QWidget* widget = PlatformProbe::Widget(window);
        EXPECT_EQ(widget->size(), QSize(480, 2 * (250 + 30)))
            << "the picture and the bar's place below it";
        const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A failed ASSERT leaves only this lambda and skips EndDialog; RunModal's grace timer then
        // closes the window.
        ASSERT_EQ(shown.width(), 480);
        struct Pixel {
            int x, y;
            COLORREF colour;
        };
        // Each dot is checked at opposite corners and just outside: 19 and 22 must be pure
        // background, where smoothing would have blended in some red. The last logical pixel,
        // (239, 249), ends at (479, 499).
        for (const Pixel p :
             {Pixel{20, 40, kDot}, Pixel{21, 41, kDot}, Pixel{19, 40, kBackground},
              Pixel{22, 41, kBackground}, Pixel{20, 42, kBackground}, Pixel{478, 498, kDot},
              Pixel{479, 499, kDot}, Pixel{477, 499, kBackground}})
            EXPECT_EQ(shown.pixelColor(p.x, p.y), Colour(p.colour)) << p.x << "," << p.y;
        for (int y = 500; y < shown.height(); ++y)
            ASSERT_EQ(shown.pixelColor(100, y), Colour(kBelowPicture))
                << "until the bar is built its place shows the surface's rows from 250 on";
        // Asking for the bar builds it, so the grab that expects the bare surface has to come
        // first.
        window.GetCommandBar();
        const QImage withBar = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 500; y < withBar.height(); ++y)
            ASSERT_NE(withBar.pixelColor(100, y), Colour(kBelowPicture))
                << "the bar's place no longer shows the surface";
        window.EndDialog(IDOK);
    });
}

struct TapCase {
    QSize windowSize; // empty: as it opens
    QPoint at;        // widget pixels
    // Holds no value where the tap must not reach the handler.
    std::optional<CPoint> logical;
};
// GoogleTest finds this by the argument's namespace, so it must stay beside TapCase; a case
// without a resize prints its size as -1x-1.
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << "window " << c.windowSize.width() << "x" << c.windowSize.height() << " tap " << c.at.x()
        << "," << c.at.y();
}

class Taps : public testing::TestWithParam<TapCase> {};

TEST_P(Taps, ReachTheHandlerInLogicalPixels) {
    const TapCase c = GetParam();
    ScaleOverride scale(2);
    PictureWindow window;
    RunModal(window, [&] {
        // Resizing comes before the click, so that the tap is mapped with the new scale and
        // origin.
        if (!c.windowSize.isEmpty()) PlatformProbe::Widget(window)->resize(c.windowSize);
        QTest::mouseClick(PlatformProbe::Widget(window), Qt::LeftButton, {}, c.at);
        if (c.logical) {
            ASSERT_EQ(window.taps.size(), 1u);
            // The expected point is the tap less the picture's origin, divided by the scale and
            // rounded down: at scale 3, (838, 104) gives (838 - 140) / 3 = 232 and (104 - 80) / 3
            // = 8.
            EXPECT_EQ(window.taps[0], *c.logical);
        } else {
            EXPECT_TRUE(window.taps.empty()) << "outside the picture";
        }
        window.EndDialog(IDOK);
    });
}

// Resized to 1000 x 1000 the scale is 3 (the largest whole one that fits 240 x 280), and the
// picture is centred: it starts at (140, 80).
INSTANTIATE_TEST_SUITE_P(
    ScaleTwoAndResized, Taps,
    testing::Values(TapCase{{}, {1, 1}, CPoint(0, 0)},
                    TapCase{{}, {2 * 37 + 1, 2 * 53 + 1}, CPoint(37, 53)},
                    TapCase{{}, {16, 16}, CPoint(8, 8)}, TapCase{{}, {479, 499}, CPoint(239, 249)},
                    TapCase{{}, {100, 500}, std::nullopt},
                    TapCase{{1000, 1000}, {140, 80}, CPoint(0, 0)},
                    TapCase{{1000, 1000}, {140 + 3 * 232 + 2, 80 + 3 * 8}, CPoint(232, 8)},
                    TapCase{{1000, 1000}, {139, 100}, std::nullopt}));

TEST(Windowing, ResizedWindowKeepsItsSizeWhenTheCommandBarIsBuilt) {
    ScaleOverride scale(2);
    PictureWindow window;
    RunModal(window, [&] {
        PlatformProbe::Widget(window)->resize(1000, 1000);
        CCommandBar* bar = window.GetCommandBar();
        EXPECT_EQ(PlatformProbe::Widget(window)->size(), QSize(1000, 1000));
        // Picture and bar together are 720 x 840 at scale 3, which leaves margins of 140 and 80 in
        // 1000 x 1000; the bar starts 750 pixels below the picture's top, at 830.
        EXPECT_EQ(PlatformProbe::Widget(*bar)->geometry(),
                  QRect(140, 80 + 3 * 250, 3 * 240, 3 * 30))
            << "under the picture, at scale 3";
        window.EndDialog(IDOK);
    });
}

TEST(Windowing, InvalidateRequestsCoalesceIntoOnePaintAfterTheHandler) {
    ScaleOverride scale(1);
    PictureWindow window;
    RunModal(window, [&] {
        // The opening paint must be over before the requests start, or it could be counted as
        // theirs.
        EXPECT_TRUE(Eventually([&] { return window.paints == 1; }));
        for (int i = 0; i < 5; ++i)
            window.Invalidate(FALSE);
        EXPECT_EQ(window.paints, 1) << "no paint inside the handler";
        EXPECT_TRUE(Eventually([&] { return window.paints == 2; }));
        // The wait above can end as soon as the count reaches 2; this extra time lets a surplus
        // queued paint show itself.
        QTest::qWait(30);
        EXPECT_EQ(window.paints, 2);
        window.EndDialog(IDOK);
    });
}

enum class Nested { MessageBox, Dialog };
void PrintTo(Nested nested, std::ostream* os) {
    *os << (nested == Nested::MessageBox ? "message box" : "dialog");
}

class TimerInNestedLoop : public testing::TestWithParam<Nested> {};

TEST_P(TimerInNestedLoop, KeepsTicking) {
    PictureWindow window;
    RunModal(window, [&] {
        window.SetTimer(2, 15);
        int ticksWhileNested = 0;
        CDialog nested(IDD_NOTE);
        window.onTick = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Ticks before the nested window opens find no modal widget or the picture window
            // itself, and do not count.
            if (!modal || modal == PlatformProbe::Widget(window)) return;
            // The first two nested ticks only count; from the third on, a tick closes the nested
            // window from inside its own loop.
            if (++ticksWhileNested < 3) return;
            if (GetParam() == Nested::MessageBox)
                qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
            else
                nested.EndDialog(IDOK);
        };
        // Either call blocks until onTick closes what it opened, so the lines after it run only
        // once three nested ticks have come.
        if (GetParam() == Nested::MessageBox)
            window.MessageBox(u"Still ticking?", u"Fivora", MB_OK);
        else
            nested.DoModal();
        EXPECT_GE(ticksWhileNested, 3);
        // The callback refers to locals of this lambda, while the window outlives them.
        window.onTick = nullptr;
        EXPECT_TRUE(window.KillTimer(2));
        EXPECT_FALSE(window.KillTimer(2));
        window.EndDialog(IDOK);
    });
}

INSTANTIATE_TEST_SUITE_P(BoxAndDialog, TimerInNestedLoop,
                         testing::Values(Nested::MessageBox, Nested::Dialog));

TEST(Windowing, SettingATimerAgainKeepsOneTimer) {
    PictureWindow window;
    EXPECT_EQ(window.SetTimer(2, 10), 0u) << "no window yet";
    RunModal(window, [&] {
        EXPECT_EQ(window.SetTimer(2, 1000), 2u);
        // Had the 1000 ms timer stayed, the first tick would come much later; the same id must
        // replace it, not add a second.
        EXPECT_EQ(window.SetTimer(2, 10), 2u); // restarted with the new period
        EXPECT_TRUE(Eventually([&] { return window.ticks >= 1; }));
        window.EndDialog(IDOK);
    });
    const int ticks = window.ticks;
    // Four periods of the 10 ms timer, enough for a surviving one to raise the count.
    QTest::qWait(40);
    EXPECT_EQ(window.ticks, ticks) << "the window's timers end with it";
}

TEST(Windowing, IconsAndCentringOnTheScreen) {
    PictureWindow window;
    HICON icon = LoadIcon(IDI_APP);
    ASSERT_NE(icon, nullptr);
    RunModal(window, [&] {
        EXPECT_EQ(window.SendMessage(WM_SETICON, ICON_BIG, LPARAM(icon)), 0) << "no icon before";
        // FALSE picks the small icon, kept apart from the big one set by the message above, so
        // nothing is replaced here; TRUE then returns that big icon.
        EXPECT_EQ(window.SetIcon(icon, FALSE), nullptr);
        EXPECT_EQ(window.SetIcon(icon, TRUE), icon) << "gives back the one it replaces";
        EXPECT_FALSE(PlatformProbe::Widget(window)->windowIcon().isNull());

        window.CenterWindow(CWnd::GetDesktopWindow());
        const QRect screen = PlatformProbe::Widget(window)->screen()->availableGeometry();
        const QPoint offset =
            PlatformProbe::Widget(window)->frameGeometry().center() - screen.center();
        // Allows for rounding when sizes are odd and a centre falls between pixels.
        EXPECT_LE(offset.manhattanLength(), 2);
        window.EndDialog(IDOK);
    });
    // Deleted only after the run, since the open window was using it.
    DeleteObject(icon);
}

TEST(Windowing, ScaleFollowsTheOverride) {
    for (int scale : {1, 3}) {
        ScaleOverride fixed(scale);
        EXPECT_EQ(GetUiScale(), scale);
    }
    // The last override's destructor has set the scale back to 0, which means automatic.
    EXPECT_GE(GetUiScale(), 1) << "automatic: at least 1";
}

} // namespace
