// The game window's Load Game command around its dialog.
#include "GameDlgTestAccess.h"
#include "GameWindowTest.h"
#include "SavedGamesSandbox.h"
#include "resource.h"

namespace {

TEST_F(GameWindowTest, LoadSetsTheSideFromTheOldHistoryAndRestartsTheGame) {
    SavedGamesSandbox sandbox;
    sandbox.MakeFolder(".");
    // Results are copied out and checked after the run; starting at -1 keeps a script that never
    // ran from passing the game-over check.
    int sideAfter = -1, overAfter = -1, loadedCell = -1;
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        CBoard saved;
        saved.Reset();
        saved.PlaceStone(4, 5, CELL_BLACK);
        saved.SaveToFile((sandbox.WideGamesFolder() + u"\\a.dat").c_str());
        // Place puts the side to move back after each call, so the side read after loading is set
        // by the load, not left over from these stones.
        Place(dlg, CELL_BLACK, {{7, 7}, {9, 9}});
        Place(dlg, CELL_WHITE, {{8, 8}});
        // Set on purpose, so that the 0 read afterwards shows the load cleared it.
        GameDlgTestAccess::SetGameOver(dlg, 1);
        LoadTheFirstSavedGame(dlg);
        sideAfter = dlg.GetBoard()->GetSideToMove();
        overAfter = dlg.IsGameOver();
        loadedCell = dlg.GetBoard()->GetCell(4, 5);
    });
    EXPECT_EQ(sideAfter, CELL_WHITE) << "three moves in the history";
    EXPECT_EQ(overAfter, 0);
    EXPECT_EQ(loadedCell, CELL_BLACK) << "a, the only item, was loaded";
}

} // namespace
