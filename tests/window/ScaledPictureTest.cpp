// The game window at a larger scale: its picture is the unscaled one enlarged pixel for pixel
// (stones and markers shrunk at their own size first), and it follows the window to a new size.
#include "GameWindowTest.h"
#include "PlatformProbe.h"
#include "UiScale.h"

#include <QWidget>
#include <QtGlobal>

TEST_F(GameWindowTest, LargerScalesShowTheUnscaledPictureEnlarged) {
    // The board with stones of both colours and the last-move mark.
    const auto paintedBoard = [this](CGameDlg& dlg) {
        Place(dlg, CELL_BLACK, {{7, 7}, {8, 8}, {0, 14}});
        Place(dlg, CELL_WHITE, {{7, 8}, {14, 0}});
        dlg.GetBoard()->PlaceStone(6, 6, CELL_BLACK); // the newest: it carries the mark
        return Repaint(dlg).copy();
    };
    QImage unscaled;
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        unscaled = paintedBoard(dlg);
    });
    // Down to the status texts, which are drawn at each scale's own resolution.
    const QRect board(0, 0, kScreenWidth, kLevelBox.top);
    for (int scale : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        m_scale = scale;
        Run([&](CGameDlg& dlg) {
            Start(dlg);
            const QImage scaled = paintedBoard(dlg);
            const QImage enlarged = unscaled.copy(board).scaled(board.size() * scale);
            const QImage shown = scaled.copy(QRect(board.topLeft(), board.size() * scale));
            QRect diff;
            for (int y = 0; y < enlarged.height(); ++y)
                for (int x = 0; x < enlarged.width(); ++x)
                    if (shown.pixel(x, y) != enlarged.pixel(x, y)) diff |= QRect(x, y, 1, 1);
            EXPECT_TRUE(diff.isEmpty()) << "differs in " << diff.x() << "," << diff.y() << " "
                                        << diff.width() << "x" << diff.height();
        });
    }
}

TEST_F(GameWindowTest, TheSurfaceFollowsTheWindowToANewScale) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        ASSERT_EQ(Repaint(dlg).devicePixelRatio(), 1);
        QWidget* window = PlatformProbe::Widget(dlg);
        window->resize(window->size() * 2);
        EXPECT_EQ(PaintPending(dlg).devicePixelRatio(), 2) << "as sharp as the larger window";
    });
}

// The largest whole scale at which the window and a frame fit the screen's free area: a
// 1280 x 1024 screen holds the 720 x 894 window of scale 3.
TEST(UiScaleTest, TheWindowTakesTheLargestScaleThatFitsWithItsFrame) {
    const struct {
        int width, height, scale;
    } screens[] = {
        {640, 480, 1},  {800, 600, 1},  {1024, 768, 2},  {1280, 1024, 3}, {1920, 1080, 3},
        {1280, 976, 3}, {1280, 940, 2}, {3840, 2160, 7}, {2560, 600, 1},  {100, 100, 1},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
        EXPECT_EQ(ScaleThatFits(s.width, s.height), s.scale);
    }
}

// A player chooses another scale with FIVORA_SCALE; anything but a whole number from 1 leaves
// the automatic one.
TEST(UiScaleTest, FivoraScaleChoosesTheScale) {
    const int automatic = GetUiScale();
    const struct {
        const char* value;
        int scale;
    } cases[] = {{"1", 1}, {"4", 4}, {"0", automatic}, {"-2", automatic}, {"two", automatic}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        qputenv("FIVORA_SCALE", c.value);
        EXPECT_EQ(GetUiScale(), c.scale);
    }
    qunsetenv("FIVORA_SCALE");
    EXPECT_EQ(GetUiScale(), automatic);
}
