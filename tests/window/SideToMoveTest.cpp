// Whose turn the window works with: the hint is the best point of the side to move, not of its
// opponent, and after a load the move goes by this game's history, not by the loaded stones.
#include "GameWindowTest.h"
#include "PlatformProbe.h"
#include "SavedGamesSandbox.h"
#include "SurfaceProbe.h"
#include "resource.h"

using namespace SurfaceProbe;

// Each side has a four with one open end, so each side's best point is its own five and the two
// differ: a hint drawn for the wrong side lands on the other five.
TEST_F(GameWindowTest, HintIsForTheSideToMove) {
    struct Case {
        int sideToMove;
        BoardPos hint, notHint;
    };
    const Case cases[] = {{CELL_BLACK, {7, 2}, {13, 13}}, {CELL_WHITE, {13, 13}, {7, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side to move " << c.sideToMove);
        Run([&](CGameDlg& dlg) {
            Start(dlg);
            Place(dlg, CELL_BLACK, {{3, 2}, {4, 2}, {5, 2}, {6, 2}, {8, 8}});
            Place(dlg, CELL_WHITE, {{2, 2}, {9, 9}, {10, 10}, {11, 11}, {12, 12}});
            dlg.GetBoard()->SetSideToMove(c.sideToMove);
            PlatformProbe::SendCommand(dlg, ID_TOOL_HINT);
            const QImage& surface = PaintPending(dlg);
            const QRect hint = CellRect(c.hint.x, c.hint.y);
            EXPECT_GE(CountPixels(surface, hint, IsHintRed), 10) << "the marker on its own five";
            EXPECT_EQ(CountPixels(surface, kGrid, IsHintRed), CountPixels(surface, hint, IsHintRed))
                << "and nowhere else";
        });
    }
}

// The history's length and the loaded stones' number differ in parity, so taking the side from
// the wrong one gives the other colour.
TEST_F(GameWindowTest, LoadHandsTheMoveByTheHistoryNotByTheLoadedStones) {
    struct Case {
        int historyStones; // placed in this game before the load
        int savedStones;
        int sideAfter;
    };
    const Case cases[] = {{3, 2, CELL_WHITE}, {2, 1, CELL_BLACK}};
    const BoardPos points[] = {{7, 7}, {8, 8}, {9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.historyStones << " in the history, " << c.savedStones << " loaded");
        SavedGamesSandbox sandbox;
        sandbox.MakeFolder(".");
        int sideAfter = -1, loadedCell = -1;
        Run([&](CGameDlg& dlg) {
            Start(dlg);
            CBoard saved;
            saved.Reset();
            for (int i = 0; i < c.savedStones; ++i)
                saved.PlaceStone(i, 0, i % 2 == 0 ? CELL_BLACK : CELL_WHITE);
            saved.SaveToFile((sandbox.WideGamesFolder() + u"\\a.dat").c_str());
            for (int i = 0; i < c.historyStones; ++i)
                Place(dlg, i % 2 == 0 ? CELL_BLACK : CELL_WHITE, {points[i]});
            LoadTheFirstSavedGame(dlg);
            sideAfter = dlg.GetBoard()->GetSideToMove();
            loadedCell = dlg.GetBoard()->GetCell(0, 0);
        });
        EXPECT_EQ(loadedCell, CELL_BLACK) << "the saved game was loaded";
        EXPECT_EQ(sideAfter, c.sideAfter);
    }
}
