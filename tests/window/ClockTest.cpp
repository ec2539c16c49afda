// The game clock: timer 2 counts seconds only while a game runs, modulo one hour.
#include "Eventually.h"
#include "GameDlgTestAccess.h"
#include "GameWindowTest.h"
#include "PlatformProbe.h"

#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <vector>

TEST_F(GameWindowTest, ClockTicksCountOnlyWhileAGameRuns) {
    enum class State { Welcome, Playing, Over };
    struct Case {
        State state;
        UINT timerId;
        int before, after;
    };
    const Case cases[] = {
        {State::Playing, 2, 0, 1}, {State::Playing, 2, 3599, 0}, {State::Playing, 1, 5, 5},
        {State::Playing, 3, 5, 5}, {State::Over, 2, 5, 5},       {State::Welcome, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state) << ", timer " << c.timerId
                                        << ", from " << c.before);
        Run([&](CGameDlg& dlg) {
            if (c.state != State::Welcome) Start(dlg);
            if (c.state == State::Over) GameDlgTestAccess::SetGameOver(dlg, 1);
            GameDlgTestAccess::SetElapsedSeconds(dlg, c.before);
            dlg.OnTimer(c.timerId);
            EXPECT_EQ(dlg.GetElapsedSeconds(), c.after);
        });
    }
}

TEST_F(GameWindowTest, RealTicksArriveWhileAQuestionIsOpenButNotDuringAResult) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        dlg.SetTimer(2, 10); // the game's timer, sped up so the test need not wait seconds
        Tap(dlg, 7, 7);
        int ticksDuringQuestion = 0;
        m_boxes.Answer(QMessageBox::No, [&] {
            const int before = dlg.GetElapsedSeconds();
            EXPECT_TRUE(Eventually([&] { return dlg.GetElapsedSeconds() - before >= 3; }));
            ticksDuringQuestion = dlg.GetElapsedSeconds() - before;
        });
        PlatformProbe::SendCommand(dlg, ID_NEW_GAME);
        EXPECT_GE(ticksDuringQuestion, 3) << "the clock runs on inside the New Game question";

        Place(dlg, CELL_BLACK, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
        int ticksDuringResult = -1;
        m_boxes.Answer(QMessageBox::Ok, [&] {
            const int before = dlg.GetElapsedSeconds();
            QTest::qWait(80);
            ticksDuringResult = dlg.GetElapsedSeconds() - before;
        });
        Tap(dlg, 0, 4);
        ASSERT_EQ(m_boxes.Seen().size(), 2u);
        EXPECT_EQ(m_boxes.Seen()[1].text, "Congratulations! You Win!");
        EXPECT_EQ(ticksDuringResult, 0) << "the game ended before its result was shown";
    });
}

// Only the clock's own rectangle is drawn and reaches the screen on a tick; the rest of the
// picture is as it was, and all of it as a whole paint draws it.
TEST_F(GameWindowTest, ATickRepaintsOnlyTheClock) {
    struct PaintRegions : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                regions.push_back(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
        std::vector<QRegion> regions;
    };
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        QWidget* window = PlatformProbe::Widget(dlg);
        QCoreApplication::processEvents();
        PaintRegions paints;
        window->installEventFilter(&paints);
        dlg.OnTimer(2);
        ASSERT_TRUE(Eventually([&] { return !paints.regions.empty(); }));
        window->removeEventFilter(&paints);
        const QRect painted = paints.regions.front().boundingRect();
        const double scale = window->width() / 240.0;
        // The clock's text box (195,250)-(220,267), wherever the picture is scaled to.
        EXPECT_GE(painted.width(), int(25 * scale));
        EXPECT_GE(painted.height(), int(17 * scale));
        EXPECT_LE(painted.width() * painted.height(), 2 * int(27 * scale) * int(19 * scale));
        EXPECT_EQ(1, dlg.GetElapsedSeconds());
        const QImage ticked = PlatformProbe::PaintSurface(dlg).copy();
        EXPECT_EQ(ticked, Repaint(dlg)) << "the tick's picture is the whole paint's";
    });
}
