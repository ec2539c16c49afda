// The Master level thinks on a worker thread: the window stays live, the board waits for the
// answer, and the commands that change the position or end the game stop the search first.
#include "GameDlgTestAccess.h"
#include "GameLayout.h"
#include "GameWindowTest.h"
#include "Levels.h"
#include "ModalDriver.h"
#include "PlatformProbe.h"
#include "SavedGamesSandbox.h"
#include "StoredSettings.h"
#include "SurfaceProbe.h"
#include "resource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <thread>

using namespace SurfaceProbe;

namespace {

const int kMaster = MasterLevel();
// A few thousand nodes: the answer comes almost at once.
constexpr SearchLimits kQuick{0, 3000};
// No limit at all: it thinks until it is stopped.
constexpr SearchLimits kEndless{0, 0};

constexpr int kGridPixels = BOARD_SIZE * kGridPitch;
// The square of the 15 by 15 cells, used to count hint pixels over the entire grid.
const QRect kGrid{kGridOrigin, kGridOrigin, kGridPixels, kGridPixels};

class MasterTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        StoredSettings::Write(1, kMaster, 1);
        Limit(kQuick);
    }
    void TearDown() override {
        GameDlgTestAccess::SetMoveLimits(nullptr);
        GameWindowTest::TearDown();
    }
    // For the windows made from now on; and for the one that runs.
    static void Limit(const SearchLimits& limits) { GameDlgTestAccess::SetMoveLimits(&limits); }
    static void Limit(CGameDlg& dlg, const SearchLimits& limits) {
        GameDlgTestAccess::Session(dlg).SetMoveLimits(limits);
    }

    // Pumps events until done, within a bound far above any answer's time.
    static bool WaitFor(const std::function<bool()>& done) {
        // Shorter than the 15 seconds of Run's watchdog, so a single wait that fails is normally
        // reported by the test itself and not by the watchdog.
        const QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired())
            QTest::qWait(2);
        // Asked once more, so a condition met during the last wait still counts when the deadline
        // has passed.
        return done();
    }
    static bool WaitForAnswer(CGameDlg& dlg) {
        // Pumping events is essential here: the worker's answer reaches the window as a queued
        // message, and the window goes on thinking until that message is handled.
        return WaitFor([&] { return !dlg.IsThinking(); });
    }
    static bool WaitCursorAt(CGameDlg& dlg, QPoint logical) {
        // The logical pixel is used directly as a widget coordinate, which fits scale 1, the
        // fixture's default. A point with no child widget under it gives false.
        const QWidget* child = PlatformProbe::Widget(dlg)->childAt(logical);
        return child && child->cursor().shape() == Qt::WaitCursor;
    }
    static BoardPos LastMove(CGameDlg& dlg) {
        // This is off the board, so a position that was never filled in cannot pass for a real
        // point.
        BoardPos last{-1, -1};
        dlg.GetBoard()->GetLastMove(&last.x, &last.y);
        return last;
    }
};

// In the Setting dialog that is open: the level, the sound box if asked, then OK.
void ChooseInSetting(int level, bool toggleSound) {
    QWidget* setting = QApplication::activeModalWidget();
    QComboBox* combo = setting->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    // Set before OK is clicked below, because the click is what accepts the dialog's values.
    combo->setCurrentIndex(level);
    if (toggleSound) setting->findChild<QCheckBox*>()->click();
    for (QPushButton* button : setting->findChildren<QPushButton*>())
        if (button->text() == "OK") button->click();
}

void PressInModal(const QString& text) {
    // Stops at the first button with this text; only a dialog without one reaches the failure
    // below.
    for (QPushButton* button : QApplication::activeModalWidget()->findChildren<QPushButton*>())
        if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
}

TEST_F(MasterTest, TheComputersStoneLandsWhenTheWorkerAnswersAndTheBoardWaitsForIt) {
    Run([&](CGameDlg& dlg) {
        EXPECT_EQ(dlg.GetBoard()->GetLevel(), kMaster);
        Start(dlg);
        m_sounds.Forget();
        Tap(dlg, 7, 7);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 1) << "the tap returns before the answer";
        EXPECT_TRUE(dlg.IsThinking());

        // A tap and the keyboard's place-stone (at (6, 7), left of the centre) wait too.
        Tap(dlg, 3, 3);
        QTest::keyClick(PlatformProbe::Widget(dlg), Qt::Key_Left);
        QTest::keyClick(PlatformProbe::Widget(dlg), Qt::Key_Left);
        ASSERT_EQ(dlg.GetCursor().x, 6);
        QTest::keyClick(PlatformProbe::Widget(dlg), Qt::Key_Space);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 1);
        EXPECT_EQ(dlg.GetBoard()->GetCell(6, 7), CELL_EMPTY);
        EXPECT_EQ(dlg.GetMoveCount(), 1);
        EXPECT_EQ(m_sounds.Ids(), std::vector<UINT>{IDW_CLICK});

        ASSERT_TRUE(WaitForAnswer(dlg));
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 2);
        const BoardPos reply = LastMove(dlg);
        EXPECT_EQ(dlg.GetBoard()->GetCell(reply.x, reply.y), CELL_WHITE);
        EXPECT_EQ(dlg.GetBoard()->GetSideToMove(), CELL_BLACK);
        EXPECT_FALSE(WaitCursorAt(dlg, CellCentreOf(0, 0)));
        EXPECT_EQ(dlg.IsGameOver(), 0);

        Tap(dlg, 3, 3);
        EXPECT_EQ(dlg.GetBoard()->GetCell(3, 3), CELL_BLACK) << "the board takes taps again";
        EXPECT_TRUE(dlg.IsThinking());
    });
    EXPECT_TRUE(m_boxes.Seen().empty());
}

TEST_F(MasterTest, LevelsBelowMasterStillAnswerInsideTheTap) {
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        // Replaces the Master level written by SetUp; it takes effect because each Run constructs
        // a new window.
        StoredSettings::Write(1, level, 1);
        Run([&](CGameDlg& dlg) {
            Start(dlg);
            Tap(dlg, 7, 7);
            // Checked straight after the tap, with no events pumped: the reply was found and
            // placed within the tap itself.
            EXPECT_FALSE(dlg.IsThinking());
            EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 2);
            EXPECT_FALSE(WaitCursorAt(dlg, CellCentreOf(0, 0)));
        });
    }
}

TEST_F(MasterTest, NewGameBackAndExitStopTheSearchAndNoStoneLandsAfter) {
    enum Command { NEW_GAME, BACK, TOOL_BACK, EXIT };
    const struct {
        const char* name;
        Command command;
    } commands[] = {
        {"New Game", NEW_GAME}, {"Back", BACK}, {"toolbar Back", TOOL_BACK}, {"Exit", EXIT}};
    // Stopped in the middle of its search, or after it had answered but before the answer was
    // handled (its message then waits in the queue and must be dropped).
    for (bool answered : {false, true}) {
        for (const auto& c : commands) {
            SCOPED_TRACE(testing::Message() << c.name << (answered ? ", answer queued" : ""));
            Limit(answered ? kQuick : kEndless);
            m_boxes.Forget();
            const int result = Run([&](CGameDlg& dlg) {
                Start(dlg);
                Tap(dlg, 7, 7);
                ASSERT_TRUE(dlg.IsThinking());
                if (answered) std::this_thread::sleep_for(std::chrono::milliseconds(300));
                m_sounds.Forget();
                switch (c.command) {
                case NEW_GAME:
                    m_boxes.Answer(QMessageBox::Yes);
                    PlatformProbe::SendCommand(dlg, ID_NEW_GAME);
                    break;
                case BACK:
                    PlatformProbe::SendCommand(dlg, ID_BACK);
                    break;
                case TOOL_BACK:
                    PlatformProbe::SendCommand(dlg, ID_TOOL_BACK);
                    break;
                case EXIT:
                    m_boxes.Answer(QMessageBox::Yes);
                    PlatformProbe::SendCommand(dlg, ID_APP_EXIT);
                    return;
                }
                EXPECT_FALSE(dlg.IsThinking());
                EXPECT_FALSE(WaitCursorAt(dlg, CellCentreOf(7, 7)));
                EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0);
                EXPECT_EQ(dlg.GetBoard()->GetCell(7, 7), CELL_EMPTY);
                EXPECT_EQ(dlg.GetBoard()->GetSideToMove(), CELL_BLACK) << "the human's turn";
                if (c.command == NEW_GAME) {
                    EXPECT_EQ(dlg.GetMoveCount(), 0);
                    EXPECT_EQ(m_sounds.Ids(), std::vector<UINT>{IDW_NEW_GAME});
                } else {
                    EXPECT_EQ(dlg.GetMoveCount(), 1) << "Back does not lower the count";
                    EXPECT_EQ(m_sounds.Ids(), std::vector<UINT>{IDW_BACK});
                }
                // The game goes on with a new search, before the stopped one's answer could be
                // handled: that answer, now or still queued, is not taken for the new one's.
                Limit(dlg, kEndless);
                Tap(dlg, 6, 6);
                QTest::qWait(50);
                EXPECT_TRUE(dlg.IsThinking());
                EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 1) << "nothing landed";
            });
            if (c.command == EXIT) {
                EXPECT_EQ(result, IDOK);
                EXPECT_EQ(m_boxes.Seen(), (std::vector<SeenBox>{{kQuitQuestion, "Fivora"}}));
            }
        }
    }
}

TEST_F(MasterTest, BackWhenTheComputerHasAnsweredTakesBothStones) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        Tap(dlg, 7, 7);
        ASSERT_TRUE(WaitForAnswer(dlg));
        Tap(dlg, 3, 3);
        ASSERT_TRUE(WaitForAnswer(dlg));
        PlatformProbe::SendCommand(dlg, ID_BACK);
        // Two rounds made four stones; taking back the last pair leaves the first round and black
        // to move.
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 2);
        EXPECT_EQ(dlg.GetBoard()->GetCell(3, 3), CELL_EMPTY);
        EXPECT_EQ(dlg.GetBoard()->GetCell(7, 7), CELL_BLACK);
        EXPECT_EQ(dlg.GetBoard()->GetSideToMove(), CELL_BLACK);
    });
}

TEST_F(MasterTest, ANewLevelFromSettingMakesTheOwedMoveAndOtherChangesLetItThink) {
    // The computer owes a move when Setting opens. Changing to Hard has it made at once, giving 2
    // stones; keeping Master and only turning the sound off leaves 1 stone and a running search.
    const struct {
        const char* name;
        int level;
        bool toggleSound;
        bool thinkingAfter;
        int stonesAfter;
    } cases[] = {
        {"Hard", 2, false, false, 2}, // answered at once, at the new level
        {"Master, sound off", kMaster, true, true, 1},
    };
    // The search never ends on its own, so a second stone must be due to the level change and not
    // to a lucky finish.
    Limit(kEndless);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&](CGameDlg& dlg) {
            Start(dlg);
            Tap(dlg, 7, 7);
            // Registered first, because the dialog runs inside the command below and has to be
            // answered from within it.
            CallWhenModal([&] { ChooseInSetting(c.level, c.toggleSound); });
            PlatformProbe::SendCommand(dlg, ID_SETTING);
            EXPECT_EQ(dlg.GetComputerLevel(), c.level);
            // The sound is on at the start, so one click on its box turns it off.
            EXPECT_EQ(dlg.GetSound(), c.toggleSound ? 0 : 1);
            EXPECT_EQ(bool(dlg.IsThinking()), c.thinkingAfter);
            EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), c.stonesAfter);
        });
    }
}

// The dialog opens with the search stopped. A Load that loads nothing (Cancel, or Load on an
// empty list) lets the computer think again; a real load gives the turn and the colours that
// the same load gives once the computer has answered: the human goes on with black.
TEST_F(MasterTest, LoadWhileTheComputerThinksLoadsAsAfterItsAnswer) {
    const struct {
        const char* name;
        const char* button;
        bool saved;    // a game in the folder
        bool answered; // the computer's answer waited for before the load
        bool loads;
    } cases[] = {
        {"Cancel", "Cancel", true, false, false},
        {"Load on an empty list", "Load", false, false, false},
        {"Load while it thinks", "Load", true, false, true},
        {"Load after its answer", "Load", true, true, true},
    };
    Limit(kEndless);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGamesSandbox sandbox;
        sandbox.MakeFolder(".");
        if (c.saved) {
            CBoard saved;
            saved.Reset();
            saved.PlaceStone(4, 5, CELL_WHITE);
            saved.SaveToFile((sandbox.WideGamesFolder() + u"\\a.dat").c_str());
        }
        Run([&](CGameDlg& dlg) {
            Start(dlg);
            if (c.answered) Limit(dlg, kQuick);
            Tap(dlg, 7, 7);
            if (c.answered) {
                ASSERT_TRUE(WaitForAnswer(dlg));
            }
            Limit(dlg, kEndless);
            bool thinkingInDialog = true;
            CallWhenModal([&] {
                thinkingInDialog = dlg.IsThinking();
                PressInModal(c.button);
            });
            PlatformProbe::SendCommand(dlg, ID_LOAD_GAME);
            EXPECT_FALSE(thinkingInDialog);
            if (!c.loads) {
                EXPECT_TRUE(dlg.IsThinking()) << "the computer still owes its move";
                EXPECT_EQ(dlg.GetBoard()->GetCell(7, 7), CELL_BLACK);
                EXPECT_EQ(dlg.GetBoard()->GetSideToMove(), CELL_WHITE);
                return;
            }
            EXPECT_FALSE(dlg.IsThinking());
            EXPECT_EQ(dlg.GetBoard()->GetCell(4, 5), CELL_WHITE);
            EXPECT_EQ(dlg.GetBoard()->GetCell(7, 7), CELL_EMPTY);
            EXPECT_EQ(dlg.GetBoard()->GetSideToMove(), CELL_BLACK);
            QTest::qWait(50);
            EXPECT_EQ(dlg.GetBoard()->GetCell(7, 7), CELL_EMPTY) << "nothing landed";
            Limit(dlg, kQuick);
            Tap(dlg, 0, 0);
            EXPECT_EQ(dlg.GetBoard()->GetCell(0, 0), CELL_BLACK) << "the human still plays black";
            ASSERT_TRUE(WaitForAnswer(dlg));
            const BoardPos reply = LastMove(dlg);
            EXPECT_EQ(dlg.GetBoard()->GetCell(reply.x, reply.y), CELL_WHITE);
        });
    }
}

// A search shows the wait cursor once it has run for a blink, and it goes with the search,
// also when a question stops the search; No starts both again.
TEST_F(MasterTest, TheWaitCursorShowsExactlyWhileASearchRunsPastABlink) {
    Limit(kEndless);
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        Tap(dlg, 7, 7);
        ASSERT_TRUE(dlg.IsThinking());
        EXPECT_FALSE(WaitCursorAt(dlg, CellCentreOf(0, 0))) << "not at once";
        EXPECT_TRUE(WaitFor([&] { return WaitCursorAt(dlg, CellCentreOf(0, 0)); }));
        EXPECT_TRUE(WaitCursorAt(dlg, CellCentreOf(14, 14)));
        EXPECT_FALSE(WaitCursorAt(dlg, QPoint(120, 250))) << "not over the status panel";

        bool thinkingInQuestion = true, cursorInQuestion = true;
        m_boxes.Answer(QMessageBox::No, [&] {
            thinkingInQuestion = dlg.IsThinking();
            cursorInQuestion = WaitCursorAt(dlg, CellCentreOf(0, 0));
        });
        PlatformProbe::SendCommand(dlg, ID_NEW_GAME);
        EXPECT_FALSE(thinkingInQuestion) << "the question stops the search";
        EXPECT_FALSE(cursorInQuestion);
        EXPECT_TRUE(dlg.IsThinking()) << "No starts it again";
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 1);
        EXPECT_TRUE(WaitFor([&] { return WaitCursorAt(dlg, CellCentreOf(0, 0)); }));

        PlatformProbe::SendCommand(dlg, ID_BACK);
        EXPECT_FALSE(WaitCursorAt(dlg, CellCentreOf(0, 0)));
    });
}

TEST_F(MasterTest, TheAnswerLandsWhileADialogIsOpenAndItsFiveIsAnnounced) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        // Black's tap at (0, 14) leaves (7, 10) open, so the search has a winning move to find.
        PlaceWhiteFourBeforeFive(dlg);
        // Queued before the tap, because the loss message appears whenever the answer happens to
        // be handled.
        m_boxes.Answer(QMessageBox::Ok);
        Tap(dlg, 0, 14);
        bool landedInAbout = false;
        bool overInAbout = false;
        // The answer may come before About is up, so the first modal window can be the loss
        // message; once that is answered, About is the one left.
        CallWhenModal([&] {
            // WaitFor pumps events from within the dialog's callback, which is how the worker's
            // message gets handled while the command is still running.
            landedInAbout = WaitFor([&] { return dlg.GetBoard()->GetCell(7, 10) == CELL_WHITE; });
            // The game-over flag is read only after the message has been seen, so it is not
            // sampled before the win was dealt with.
            overInAbout = WaitFor([&] { return !m_boxes.Seen().empty(); }) && dlg.IsGameOver();
            QWidget* about = nullptr;
            WaitFor([&] {
                about = QApplication::activeModalWidget();
                return about != nullptr && about->windowTitle() == "About";
            });
            // Closing About lets SendCommand return; the pointer stays null if the wait ran out.
            if (about) about->close();
        });
        PlatformProbe::SendCommand(dlg, ID_ABOUT);
        EXPECT_TRUE(landedInAbout);
        EXPECT_TRUE(overInAbout);
        EXPECT_EQ(m_boxes.Seen(), (std::vector<SeenBox>{{"Sorry, but You LOSE.", "window_tests"}}));
    });
}

TEST_F(MasterTest, HintIsSearchedOnTheWorkerAndShownWhenItAnswers) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        // Black, to move, completes five only at (7, 2): that is the hint.
        Place(dlg, CELL_BLACK, {{3, 2}, {4, 2}, {5, 2}, {6, 2}});
        Place(dlg, CELL_WHITE, {{2, 2}, {9, 9}, {10, 10}, {11, 12}});
        PlatformProbe::SendCommand(dlg, ID_TOOL_HINT);
        EXPECT_TRUE(dlg.IsThinking());
        EXPECT_EQ(CountPixels(PaintPending(dlg), kGrid, IsHintRed), 0) << "not before the answer";

        ASSERT_TRUE(WaitForAnswer(dlg));
        const QImage hinted = PaintPending(dlg);
        EXPECT_GE(CountPixels(hinted, CellRect(7, 2), IsHintRed), 10);
        EXPECT_EQ(CountPixels(hinted, kGrid, IsHintRed),
                  CountPixels(hinted, CellRect(7, 2), IsHintRed));
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 8) << "a hint places nothing";

        Tap(dlg, 0, 0);
        EXPECT_EQ(dlg.IsShowingHint(), 0);
        EXPECT_EQ(CountPixels(Repaint(dlg), kGrid, IsHintRed), 0) << "the next tap takes it away";
    });
}

TEST_F(GameWindowTest, MasterChosenInSettingPlaysAndIsStoredAtExit) {
    GameDlgTestAccess::SetMoveLimits(&kQuick);
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        CallWhenModal([] { ChooseInSetting(kMaster, false); });
        PlatformProbe::SendCommand(dlg, ID_SETTING);
        EXPECT_EQ(dlg.GetComputerLevel(), kMaster);
        EXPECT_EQ(dlg.GetBoard()->GetLevel(), kMaster);
        Tap(dlg, 7, 7);
        EXPECT_TRUE(dlg.IsThinking());
        m_boxes.Answer(QMessageBox::Yes);
        PlatformProbe::SendCommand(dlg, ID_APP_EXIT);
    });
    GameDlgTestAccess::SetMoveLimits(nullptr);
    EXPECT_EQ(StoredSettings::Read().computerLevel, kMaster);
}

} // namespace
