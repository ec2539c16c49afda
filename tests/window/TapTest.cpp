// Taps on the board: the first tap, the human's stone and the computer's reply, the results.
#include "GameDlgTestAccess.h"
#include "GameWindowTest.h"
#include "PlatformProbe.h"
#include "SurfaceProbe.h"

#include <QEvent>
#include <QToolButton>

namespace {

// Records, at every paint of the window, how many stones the board held.
class PaintWatch : public QObject {
  public:
    PaintWatch(QWidget* window, const CGameDlg& dlg) : m_dlg(dlg) {
        window->installEventFilter(this);
    }
    std::vector<int> stonesAtPaint;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            stonesAtPaint.push_back(m_dlg.GetBoard()->GetMoveCount());
        return false;
    }

  private:
    const CGameDlg& m_dlg;
};

int ToolButtonCount(CGameDlg& dlg) {
    return int(PlatformProbe::Widget(dlg)->findChildren<QToolButton*>().size());
}

} // namespace

TEST_F(GameWindowTest, FirstTapBuildsTheCommandBarOnceAndStartsAGameWithoutAStone) {
    Run([&](CGameDlg& dlg) {
        EXPECT_EQ(ToolButtonCount(dlg), 0) << "no menu bar or toolbar before the first tap";
        EXPECT_EQ(dlg.IsGameOver(), 1);
        EXPECT_NE(dlg.GetBitmap(IDB_WELCOME), nullptr);

        Tap(dlg, 7, 7); // on a board point: still places nothing
        EXPECT_EQ(dlg.IsWelcome(), 0);
        EXPECT_EQ(dlg.GetBitmap(IDB_WELCOME), nullptr) << "the welcome picture is not kept";
        EXPECT_NE(dlg.GetBitmap(IDB_BOARD), nullptr);
        EXPECT_EQ(dlg.IsGameOver(), 0);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0);
        EXPECT_EQ(dlg.GetBoard()->GetCell(7, 7), CELL_EMPTY);
        EXPECT_EQ(m_sounds.Ids(), std::vector<UINT>{IDW_NEW_GAME});

        std::vector<QToolButton*> buttons = PlatformProbe::Buttons(*dlg.GetCommandBar());
        ASSERT_EQ(buttons.size(), 5u) << "Main, Action and three tools";
        EXPECT_EQ(buttons[0]->text(), "Main");
        EXPECT_EQ(buttons[1]->text(), "Action");
        EXPECT_EQ(buttons[2]->toolTip(), "New Game (Ctrl+N)");
        EXPECT_EQ(buttons[3]->toolTip(), "Back (Ctrl+Z, Backspace)");
        EXPECT_EQ(buttons[4]->toolTip(), "Hint (H)");

        Tap(dlg, 0, 0);
        Tap(dlg, 14, 14);
        EXPECT_EQ(ToolButtonCount(dlg), 5) << "later taps build nothing more";
        EXPECT_EQ(PlatformProbe::Buttons(*dlg.GetCommandBar()).size(), 5u);
    });
    EXPECT_TRUE(m_boxes.Seen().empty());
}

TEST_F(GameWindowTest, TapPlacesTheHumansStoneAndTheComputersReplyInOnePaint) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        PaintPending(dlg);
        m_sounds.Forget();
        PaintWatch watch(PlatformProbe::Widget(dlg), dlg);

        Tap(dlg, 7, 7);
        EXPECT_TRUE(watch.stonesAtPaint.empty()) << "nothing is painted inside the tap";
        EXPECT_EQ(dlg.GetBoard()->GetCell(7, 7), CELL_BLACK);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 2) << "the computer answered";
        EXPECT_EQ(dlg.GetBoard()->GetSideToMove(), CELL_BLACK);
        EXPECT_EQ(dlg.GetMoveCount(), 1) << "only the human's stones count";
        ASSERT_EQ(m_sounds.Played().size(), 1u);
        EXPECT_EQ(m_sounds.Played()[0].waveId, IDW_CLICK);
        EXPECT_EQ(m_sounds.Played()[0].stonesOnBoard, 0) << "the click comes before the stone";

        PaintPending(dlg);
        EXPECT_EQ(watch.stonesAtPaint, std::vector<int>{2}) << "one paint shows both stones";

        Tap(dlg, 3, 3);
        EXPECT_EQ(dlg.GetMoveCount(), 2);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 4);
    });
    EXPECT_TRUE(m_boxes.Seen().empty());
}

TEST_F(GameWindowTest, TapsThatPlaceNothing) {
    // Outside the grid, on a taken point, and during a finished game nothing changes.
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        Tap(dlg, 7, 7);
        const int stones = dlg.GetBoard()->GetMoveCount();
        m_sounds.Forget();
        for (QPoint pixel : {QPoint(7, 100), QPoint(233, 100), QPoint(100, 7), QPoint(100, 240),
                             CellCentreOf(7, 7)})
            ClickAt(dlg, pixel);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), stones);
        EXPECT_EQ(dlg.GetMoveCount(), 1);

        GameDlgTestAccess::SetGameOver(dlg, 1);
        Tap(dlg, 0, 0);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), stones);
        EXPECT_TRUE(m_sounds.Ids().empty());
    });
}

TEST_F(GameWindowTest, TapPixelsMapToTheirPoints) {
    struct Case {
        QPoint pixel;
        int x, y;
    };
    const Case cases[] = {
        {{8, 8}, 0, 0},       {{22, 22}, 0, 0},  {{23, 8}, 1, 0},
        {{232, 232}, 14, 14}, {{8, 232}, 0, 14}, {{119, 53}, 7, 3},
    };
    for (int scale : {1, 2}) {
        m_scale = scale;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "scale " << scale << ", pixel " << c.pixel.x() << "," << c.pixel.y());
            Run([&](CGameDlg& dlg) {
                Start(dlg);
                ClickAt(dlg, c.pixel);
                EXPECT_EQ(dlg.GetBoard()->GetCell(c.x, c.y), CELL_BLACK);
            });
        }
    }
}

TEST_F(GameWindowTest, HumansFiveWinsAndTheComputerDoesNotMove) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        Place(dlg, CELL_BLACK, {{3, 7}, {4, 7}, {5, 7}, {6, 7}});
        Place(dlg, CELL_WHITE, {{3, 8}, {4, 8}, {5, 8}, {12, 12}});
        GameDlgTestAccess::SetElapsedSeconds(dlg, 42);
        m_boxes.Answer(QMessageBox::Ok, [&] {
            EXPECT_EQ(dlg.IsGameOver(), 1) << "the game is over while the box is open";
        });

        Tap(dlg, 7, 7);
        EXPECT_EQ(m_boxes.Seen(),
                  (std::vector<SeenBox>{{"Congratulations! You Win!", "window_tests"}}))
            << "the result's caption is the application title";
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 9) << "no reply after the winning stone";
        EXPECT_EQ(dlg.GetMoveCount(), 1) << "the winning stone counts";
        EXPECT_EQ(m_sounds.Ids(), (std::vector<UINT>{IDW_NEW_GAME, IDW_CLICK}))
            << "a win has no sound";

        dlg.OnTimer(2);
        EXPECT_EQ(dlg.GetElapsedSeconds(), 42) << "the clock stopped";
        Tap(dlg, 0, 0);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 9) << "taps after the end are ignored";
    });
}

TEST_F(GameWindowTest, ComputersFiveLoses) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        PlaceWhiteFourBeforeFive(dlg);
        m_boxes.Answer(QMessageBox::Ok);

        Tap(dlg, 0, 14);
        EXPECT_EQ(m_boxes.Seen(), (std::vector<SeenBox>{{"Sorry, but You LOSE.", "window_tests"}}));
        EXPECT_EQ(dlg.GetBoard()->GetCell(7, 10), CELL_WHITE);
        EXPECT_EQ(dlg.IsGameOver(), 1);
        int x = -1, y = -1;
        dlg.GetBoard()->GetLastMove(&x, &y);
        EXPECT_EQ(QPoint(x, y), QPoint(7, 10));
        EXPECT_EQ(m_sounds.Ids(), (std::vector<UINT>{IDW_NEW_GAME, IDW_CLICK}))
            << "a loss has no sound";
    });
}
