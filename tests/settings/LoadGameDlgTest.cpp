// The Load Game dialog over a real folder: what it lists, what Load and Del do to the board,
// the files and the list, and the game window's command around it.
#include "LoadGameDlg.h"
#include "ModalDriver.h"
#include "SavedGamesSandbox.h"
#include "TestGameWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr UINT IDC_LIST = 1006;
constexpr UINT IDC_DELETE = 1014;

// A saved position: black at (x, y) only.
QByteArray SavedPositionWithBlackAt(const SavedGamesSandbox& sandbox, int x, int y) {
    CBoard board;
    board.Reset();
    board.PlaceStone(x, y, CELL_BLACK);
    const std::u16string path = sandbox.WideGamesFolder() + u"\\scratch.dat";
    board.SaveToFile(path.c_str());
    QFile file(sandbox.GameFile("scratch"));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.remove();
    return bytes;
}

class LoadGameDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sandbox.MakeFolder(".");
        sandbox.Write("b.dat", SavedPositionWithBlackAt(sandbox, 2, 3));
        sandbox.Write("a.dat", SavedPositionWithBlackAt(sandbox, 4, 5));
        sandbox.Write("C.dat", SavedPositionWithBlackAt(sandbox, 6, 7));
        sandbox.Write("notes.txt", "not a game");
        sandbox.MakeFolder("folder.dat");
        game.Play({{7, 7}, {8, 8}, {9, 9}});
    }

    struct Seen {
        QStringList items;
        int selected;
    };
    static Seen ListOf(CLoadGameDlg& dlg) {
        QListWidget* list = Control<QListWidget>(dlg, IDC_LIST);
        Seen seen{{}, -1};
        for (int i = 0; list && i < list->count(); ++i) {
            if (list->item(i)->isSelected()) seen.selected = i;
            seen.items << list->item(i)->text();
        }
        return seen;
    }
    static void Select(CLoadGameDlg& dlg, int row) {
        QListWidget* list = Control<QListWidget>(dlg, IDC_LIST);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // Where black stands, or (-1, -1).
    BoardPos OnlyBlackStone() {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            for (int y = 0; y < BOARD_SIZE; ++y) {
                if (game.Board().GetCell(x, y) == CELL_BLACK) return {x, y};
            }
        }
        return {-1, -1};
    }

    SavedGamesSandbox sandbox;
    TestGameWindow game;
};

TEST_F(LoadGameDlgTest, ListsEveryFileWithoutItsExtensionSortedAndSelectsTheFirst) {
    sandbox.Write("a.bak", "");
    sandbox.Write("x", ""); // four characters or fewer: an empty line
    CLoadGameDlg dlg;
    Seen seen;
    RunModal(dlg, [&] {
        seen = ListOf(dlg);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(seen.items, (QStringList{"", "a", "a", "b", "C", "notes"}));
    EXPECT_EQ(seen.selected, 0);
}

TEST_F(LoadGameDlgTest, LoadReplacesTheCellsWithTheSelectedGame) {
    CLoadGameDlg dlg;
    const int result = RunModal(dlg, [&] {
        Select(dlg, 1); // b
        Click(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(OnlyBlackStone().x, 2);
    EXPECT_EQ(OnlyBlackStone().y, 3);
    EXPECT_EQ(game.Board().GetCell(8, 8), CELL_EMPTY);
    EXPECT_EQ(game.Board().GetMoveCount(), 3) << "a load replaces only the cells";
}

TEST_F(LoadGameDlgTest, LoadingAnItemWithoutItsGameCreatesNothingAndStillEndsWithOk) {
    CLoadGameDlg dlg;
    const int result = RunModal(dlg, [&] {
        Select(dlg, 3); // notes: notes.dat does not exist
        Click(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(QFile::exists(sandbox.GameFile("notes")));
    EXPECT_EQ(sandbox.Read("notes.txt"), "not a game");
}

TEST_F(LoadGameDlgTest, DelRemovesFileAndItemAndLeavesNoSelection) {
    const QByteArray b = sandbox.Read("b.dat");
    CLoadGameDlg dlg;
    Seen afterDel, afterSecondDel;
    const int result = RunModal(dlg, [&] {
        Click(dlg, IDC_DELETE); // a, selected at the start; no question asked
        afterDel = ListOf(dlg);
        Click(dlg, IDC_DELETE); // nothing selected: nothing happens
        afterSecondDel = ListOf(dlg);
        Click(dlg, IDOK); // loads nothing
    });
    EXPECT_EQ(afterDel.items, (QStringList{"b", "C", "notes"}));
    EXPECT_EQ(afterDel.selected, -1);
    EXPECT_EQ(afterSecondDel.items, afterDel.items);
    EXPECT_FALSE(QFile::exists(sandbox.GameFile("a")));
    EXPECT_EQ(sandbox.Read("b.dat"), b);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(game.Board().GetCell(8, 8), CELL_WHITE) << "the board is untouched";
}

TEST_F(LoadGameDlgTest, MissingFolderGivesAnEmptyListAndLoadTouchesNothing) {
    QDir(sandbox.GamesFolder()).removeRecursively();
    CLoadGameDlg dlg;
    Seen seen;
    const int result = RunModal(dlg, [&] {
        seen = ListOf(dlg);
        Click(dlg, IDC_DELETE);
        Click(dlg, IDOK);
    });
    EXPECT_TRUE(seen.items.isEmpty());
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(game.Board().GetCell(7, 7), CELL_BLACK);
    EXPECT_FALSE(QDir(sandbox.GamesFolder()).exists());
}

// Entries whose path could not be rebuilt safely are not offered at all.
TEST(LoadGameUnsafeEntriesTest, AreLeftOutOfTheList) {
    SavedGamesSandbox sandbox(200);
    TestGameWindow game;
    const int longest = 255 - sandbox.GamesFolderLength() - 5; // "\" and ".dat"
    sandbox.Write(QString(longest, 'f') + ".dat", "");
    sandbox.Write(QString(longest + 1, 'r') + ".dat", "");
    sandbox.Write("..\\up.dat", ""); // a backslash is an ordinary character in a name here
    CLoadGameDlg dlg;
    QStringList items;
    RunModal(dlg, [&] {
        QListWidget* list = Control<QListWidget>(dlg, IDC_LIST);
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(items, QStringList{QString(longest, 'f')});
}

TEST_F(LoadGameDlgTest, GameWindowCommandSetsTheSideFromTheOldHistory) {
    game.Window().m_bGameOver = 1;
    CallWhenModal([] {
        // The command's own Load dialog is now open: press its Load button.
        for (QPushButton* button :
             QApplication::activeModalWidget()->findChildren<QPushButton*>()) {
            if (button->text() == "Load") button->click();
        }
    });
    game.Window().OnLoadGame();
    EXPECT_EQ(game.Board().GetSideToMove(), CELL_WHITE) << "three moves in the history";
    EXPECT_EQ(game.Window().m_bGameOver, 0);
    EXPECT_EQ(OnlyBlackStone().x, 4) << "a, the first item, was loaded";
}

} // namespace
