// New Game, Back and Hint, from the menu (by command id) and from the toolbar's buttons.
#include "GameDlgTestAccess.h"
#include "GameResources.h"
#include "GameWindowTest.h"
#include "PlatformProbe.h"
#include "StoredSettings.h"
#include "SurfaceProbe.h"

#include <QToolButton>

using namespace SurfaceProbe;

namespace {

void ClickTool(CGameDlg& dlg, UINT id) {
    const UINT tools[] = {ID_TOOL_NEW_GAME, ID_TOOL_BACK, ID_TOOL_HINT}; // toolbar order
    const std::vector<QToolButton*> buttons = PlatformProbe::Buttons(*dlg.GetCommandBar());
    ASSERT_EQ(buttons.size(), 5u);
    for (int i = 0; i < 3; ++i)
        if (tools[i] == id) buttons[2 + i]->click();
}

int HintPixels(const QImage& surface) {
    return CountPixels(surface, QRect(0, 0, 240, 240), IsHintRed);
}

} // namespace

TEST_F(GameWindowTest, NewGameAsksOnlyWhileAGameWithMovesRuns) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        GameDlgTestAccess::SetElapsedSeconds(dlg, 30);
        m_sounds.Forget();

        // Right after New Game the history is empty: nothing at all happens.
        PlatformProbe::SendCommand(dlg, ID_NEW_GAME);
        EXPECT_TRUE(m_boxes.Seen().empty());
        EXPECT_TRUE(m_sounds.Ids().empty());
        EXPECT_EQ(dlg.GetElapsedSeconds(), 30) << "the clock is kept";

        Tap(dlg, 7, 7);
        Tap(dlg, 2, 2);
        m_sounds.Forget();
        m_boxes.Answer(QMessageBox::No);
        PlatformProbe::SendCommand(dlg, ID_NEW_GAME);
        EXPECT_EQ(m_boxes.Seen(), (std::vector<SeenBox>{{kNewGameQuestion, "Fivora"}}));
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 4) << "No changes nothing";
        EXPECT_EQ(dlg.GetMoveCount(), 2);
        EXPECT_EQ(dlg.GetElapsedSeconds(), 30);
        EXPECT_TRUE(m_sounds.Ids().empty());

        m_boxes.Forget();
        m_boxes.Answer(QMessageBox::Yes);
        PlatformProbe::SendCommand(dlg, ID_NEW_GAME);
        EXPECT_EQ(m_boxes.Seen().size(), 1u);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0);
        EXPECT_EQ(dlg.GetMoveCount(), 0);
        EXPECT_EQ(dlg.GetElapsedSeconds(), 0);
        EXPECT_EQ(dlg.IsGameOver(), 0);
        EXPECT_EQ(m_sounds.Ids(), std::vector<UINT>{IDW_NEW_GAME});
    });
}

TEST_F(GameWindowTest, NewGameAfterAFinishedGameStartsWithoutAQuestion) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        Tap(dlg, 7, 7);
        GameDlgTestAccess::SetGameOver(dlg, 1);
        GameDlgTestAccess::SetElapsedSeconds(dlg, 99);
        ClickTool(dlg, ID_TOOL_NEW_GAME);
        Settle();
        EXPECT_TRUE(m_boxes.Seen().empty());
        EXPECT_EQ(dlg.IsGameOver(), 0);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0);
        EXPECT_EQ(dlg.GetElapsedSeconds(), 0);
    });
}

TEST_F(GameWindowTest, NewGameAfterBackEmptiedTheBoardDoesNothing) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        Tap(dlg, 7, 7);
        PlatformProbe::SendCommand(dlg, ID_BACK);
        ASSERT_EQ(dlg.GetBoard()->GetMoveCount(), 0);
        GameDlgTestAccess::SetElapsedSeconds(dlg, 12);
        m_sounds.Forget();
        PlatformProbe::SendCommand(dlg, ID_NEW_GAME);
        EXPECT_TRUE(m_boxes.Seen().empty());
        EXPECT_TRUE(m_sounds.Ids().empty());
        EXPECT_EQ(dlg.GetMoveCount(), 1);
        EXPECT_EQ(dlg.GetElapsedSeconds(), 12);
    });
}

TEST_F(GameWindowTest, ComputerOpensAtTheCentreWhenPeopleFirstIsOff) {
    StoredSettings::Write(0, 0, 1);
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 1);
        EXPECT_EQ(dlg.GetBoard()->GetCell(7, 7), CELL_BLACK);
        EXPECT_EQ(dlg.GetBoard()->GetSideToMove(), CELL_WHITE) << "the human plays white";
        EXPECT_EQ(dlg.GetMoveCount(), 0);

        Tap(dlg, 0, 0);
        EXPECT_EQ(dlg.GetBoard()->GetCell(0, 0), CELL_WHITE);

        m_boxes.Answer(QMessageBox::Yes);
        PlatformProbe::SendCommand(dlg, ID_NEW_GAME);
        EXPECT_EQ(m_boxes.Seen().size(), 1u) << "the opening stone is a move: New Game asks";
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 1);
        EXPECT_EQ(dlg.GetBoard()->GetCell(0, 0), CELL_EMPTY);
    });
}

TEST_F(GameWindowTest, BackTakesTwoStonesAndAlwaysSounds) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        Tap(dlg, 7, 7);
        Tap(dlg, 3, 3);
        GameDlgTestAccess::SetElapsedSeconds(dlg, 8);
        m_sounds.Forget();

        PlatformProbe::SendCommand(dlg, ID_BACK);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 2);
        EXPECT_EQ(dlg.GetBoard()->GetCell(3, 3), CELL_EMPTY);
        EXPECT_EQ(dlg.GetBoard()->GetCell(7, 7), CELL_BLACK);
        EXPECT_EQ(dlg.GetBoard()->GetSideToMove(), CELL_BLACK);
        EXPECT_EQ(dlg.GetMoveCount(), 2) << "Back does not lower the count";
        EXPECT_EQ(dlg.GetElapsedSeconds(), 8);

        PlatformProbe::SendCommand(dlg, ID_BACK);
        PlatformProbe::SendCommand(dlg, ID_BACK); // nothing left to take
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0);
        EXPECT_EQ(m_sounds.Ids(), (std::vector<UINT>{IDW_BACK, IDW_BACK, IDW_BACK}));

        GameDlgTestAccess::SetGameOver(dlg, 1);
        m_sounds.Forget();
        PlatformProbe::SendCommand(dlg, ID_BACK);
        EXPECT_TRUE(m_sounds.Ids().empty()) << "no Back after the game ended";
    });
}

// Whichever way Back and Hint come, the board shows them at once, without waiting for a tick.
TEST_F(GameWindowTest, MenuAndToolbarBackAndHintRepaintAtOnce) {
    const struct {
        const char* name;
        UINT hint, back;
        bool tool;
    } ways[] = {{"menu", ID_HINT, ID_BACK, false}, {"toolbar", ID_TOOL_HINT, ID_TOOL_BACK, true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Run([&](CGameDlg& dlg) {
            Start(dlg);
            dlg.KillTimer(2); // no clock tick may ask for a paint during this test
            const QImage empty = Repaint(dlg).copy();
            Tap(dlg, 7, 7);
            Repaint(dlg);
            const auto give = [&](UINT id) {
                if (way.tool)
                    ClickTool(dlg, id);
                else
                    PlatformProbe::SendCommand(dlg, id);
                Settle();
            };
            give(way.hint);
            EXPECT_GT(HintPixels(PaintPending(dlg)), 0) << "Hint shows its X";
            give(way.back);
            EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0);
            EXPECT_TRUE(ChangedArea(PaintPending(dlg), empty, kGrid).isEmpty())
                << "Back takes the stones off the screen, and the old position's hint";
        });
    }
}

// The hint is chosen once, when asked for: paints, cursor moves and dialogs leave the X where
// it is, until the next tap.
TEST_F(GameWindowTest, HintStaysOnItsPointUntilTheNextTap) {
    Run([&](CGameDlg& dlg) {
        PlatformProbe::SendCommand(dlg, ID_HINT);
        EXPECT_EQ(dlg.IsShowingHint(), 0) << "no hint before a game runs";
        Start(dlg);
        Tap(dlg, 7, 7);
        PlatformProbe::SendCommand(dlg, ID_HINT);
        const QImage first = Repaint(dlg).copy(0, 0, 240, 240);
        ASSERT_GT(HintPixels(first), 0);
        for (int i = 0; i < 6; ++i) {
            dlg.OnKeyDown(VK_LEFT, 1, 0);
            const QImage now = Repaint(dlg);
            EXPECT_EQ(HintPixels(now), HintPixels(first));
            for (int x = 0; x < 240; ++x)
                for (int y = 0; y < 240; ++y)
                    if (IsHintRed(first.pixel(x, y)) && !IsHintRed(now.pixel(x, y)))
                        FAIL() << "the X moved away from (" << x << ", " << y << ")";
        }
        Tap(dlg, 7, 7); // taken: places nothing, still clears the hint
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 2);
        EXPECT_EQ(dlg.IsShowingHint(), 0);
        EXPECT_EQ(HintPixels(Repaint(dlg)), 0);
        // A new position takes the hint away: it was chosen for the old one.
        PlatformProbe::SendCommand(dlg, ID_HINT);
        m_boxes.Answer(QMessageBox::Yes);
        PlatformProbe::SendCommand(dlg, ID_NEW_GAME);
        EXPECT_EQ(dlg.IsShowingHint(), 0);
        EXPECT_EQ(HintPixels(Repaint(dlg)), 0);
    });
}

namespace {

// Each menu item and toolbar button of the game's resources reaches a handler of the window.
TEST(GameCommands, EveryMenuAndToolbarCommandHasAHandler) {
    const ResourceTable& table = GameResources();
    struct MapOfGameDlg : CGameDlg {
        using CGameDlg::GetMessageMap;
    } dlg;
    std::vector<UINT> commands;
    for (int m = 0; m < table.menuCount; ++m)
        for (int p = 0; p < table.menus[m].popupCount; ++p)
            for (int i = 0; i < table.menus[m].popups[p].itemCount; ++i)
                if (table.menus[m].popups[p].items[i].text)
                    commands.push_back(table.menus[m].popups[p].items[i].id);
    for (int t = 0; t < table.toolbarCount; ++t)
        for (int i = 0; i < table.toolbars[t].commandCount; ++i)
            commands.push_back(table.toolbars[t].commands[i]);
    ASSERT_EQ(commands.size(), 11u) << "eight menu items and three buttons";
    for (UINT id : commands)
        EXPECT_NE(FindMessageEntry(dlg.GetMessageMap(), MessageKind::Command, id), nullptr) << id;
}

} // namespace
