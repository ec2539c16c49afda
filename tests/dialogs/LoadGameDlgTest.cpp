// The Load Game dialog over a real folder: what it lists, what Load and Del do to the board,
// the files and the list.
#include "LoadGameDlg.h"
#include "Eventually.h"
#include "ModalDriver.h"
#include "PlatformFile.h"
#include "SavedGamesSandbox.h"
#include "TestGameWindow.h"
#include "resource.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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

// Only saved games are offered: notes.txt, a.bak, x, D.DAT and a save's temporary are not, ".dat"
// is an empty line.
TEST_F(LoadGameDlgTest, ListsTheSavedGamesWithoutDatSortedAndSelectsTheFirst) {
    for (const char* name : {"a.bak", "x", "D.DAT", "dat", ".dat", "b.dat.tmp.123.Ab12Cd"})
        sandbox.Write(name, "");
    CLoadGameDlg dlg(nullptr, game.Loader());
    Seen seen;
    RunModal(dlg, [&] {
        seen = ListOf(dlg);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(seen.items, (QStringList{"", "a", "b", "C"}));
    EXPECT_EQ(seen.selected, 0);
}

TEST_F(LoadGameDlgTest, LoadReplacesTheCellsWithTheSelectedGame) {
    CLoadGameDlg dlg(nullptr, game.Loader());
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

// A game that cannot be read is reported by a box of the dialog's own; the dialog stays open
// and the game is as it was.
TEST_F(LoadGameDlgTest, AFailedLoadShowsTheFailureAndKeepsTheDialogAndTheGame) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"every cell code 0", QByteArray(57, '\0')}, {"three bytes", "abc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox.Write("bad.dat", c.bytes);
        CLoadGameDlg dlg(nullptr, game.Loader());
        SeenMessageBox box;
        Seen afterBox;
        const int result = RunModal(dlg, [&] {
            Select(dlg, 2); // a, b, bad, C
            box = AnswerMessageBox([&] { Click(dlg, IDOK); });
            afterBox = ListOf(dlg);
            Click(dlg, IDCANCEL);
        });
        EXPECT_TRUE(box.shown);
        EXPECT_EQ(box.text, "This saved game cannot be read.");
        EXPECT_EQ(box.caption, "Failure");
        EXPECT_EQ(afterBox.selected, 2) << "the dialog is still open";
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(game.Board().GetCell(7, 7), CELL_BLACK);
        EXPECT_EQ(game.Board().GetCell(8, 8), CELL_WHITE);
        EXPECT_EQ(game.Board().GetCell(9, 9), CELL_BLACK);
        EXPECT_EQ(sandbox.Read("bad.dat"), c.bytes);
    }
}

// A game whose file went away after the list was made: the load fails, and creates nothing.
TEST_F(LoadGameDlgTest, LoadingAGameWhoseFileIsGoneCreatesNothing) {
    CLoadGameDlg dlg(nullptr, game.Loader());
    SeenMessageBox box;
    RunModal(dlg, [&] {
        QFile::remove(sandbox.GameFile("a"));
        Select(dlg, 0); // a
        box = AnswerMessageBox([&] { Click(dlg, IDOK); });
        Click(dlg, IDCANCEL);
    });
    EXPECT_TRUE(box.shown);
    EXPECT_FALSE(QFile::exists(sandbox.GameFile("a")));
}

TEST_F(LoadGameDlgTest, DelRemovesFileAndItemAndLeavesNoSelection) {
    const QByteArray b = sandbox.Read("b.dat");
    CLoadGameDlg dlg(nullptr, game.Loader());
    Seen afterDel, afterSecondDel;
    const int result = RunModal(dlg, [&] {
        Click(dlg, IDC_DELETE); // a, selected at the start; no question asked
        afterDel = ListOf(dlg);
        Click(dlg, IDC_DELETE); // nothing selected: nothing happens
        afterSecondDel = ListOf(dlg);
        Click(dlg, IDOK); // loads nothing
    });
    EXPECT_EQ(afterDel.items, (QStringList{"b", "C"}));
    EXPECT_EQ(afterDel.selected, -1);
    EXPECT_EQ(afterSecondDel.items, afterDel.items);
    EXPECT_FALSE(QFile::exists(sandbox.GameFile("a")));
    EXPECT_EQ(sandbox.Read("b.dat"), b);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(game.Board().GetCell(8, 8), CELL_WHITE) << "the board is untouched";
}

TEST_F(LoadGameDlgTest, KeyboardStartsInTheListDeletesWithDeleteAndLoadsWithEnter) {
    CLoadGameDlg dlg(nullptr, game.Loader());
    Seen afterDelete, afterSecondDelete;
    bool listHadFocus = false;
    const int result = RunModal(dlg, [&] {
        QWidget* list = Control<QListWidget>(dlg, IDC_LIST);
        ASSERT_TRUE(Eventually([] { return QApplication::focusWidget() != nullptr; }));
        listHadFocus = QApplication::focusWidget() == list;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // b
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        afterDelete = ListOf(dlg);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete); // nothing selected
        afterSecondDelete = ListOf(dlg);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(listHadFocus);
    EXPECT_EQ(afterDelete.items, (QStringList{"a", "C"}));
    EXPECT_FALSE(QFile::exists(sandbox.GameFile("b")));
    EXPECT_EQ(afterSecondDelete.items, afterDelete.items) << "as the Del button does";
    EXPECT_EQ(result, IDOK);
    EXPECT_NE(OnlyBlackStone().x, -1) << "Enter loaded a game";
}

TEST_F(LoadGameDlgTest, MissingFolderGivesAnEmptyListAndLoadTouchesNothing) {
    QDir(sandbox.GamesFolder()).removeRecursively();
    CLoadGameDlg dlg(nullptr, game.Loader());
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
    CLoadGameDlg dlg(nullptr, game.Loader());
    QStringList items;
    RunModal(dlg, [&] {
        QListWidget* list = Control<QListWidget>(dlg, IDC_LIST);
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(items, QStringList{QString(longest, 'f')});
}

// A '\\' in the program's folder cannot be told from the separator: nothing is listed, not even
// the games of the folder that the path would otherwise name.
TEST_F(LoadGameDlgTest, AProgramFolderWithABackslashListsNothing) {
    const QString root = QFileInfo(sandbox.GamesFolder()).path();
    ASSERT_TRUE(QDir().mkpath(root + "/a/b/GamesSaved"));
    QFile elsewhere(root + "/a/b/GamesSaved/elsewhere.dat");
    ASSERT_TRUE(elsewhere.open(QIODevice::WriteOnly));
    elsewhere.close();
    ASSERT_TRUE(QDir().mkpath(root + "/a\\b/GamesSaved"));
    sandbox.Write("../a\\b/GamesSaved/inside.dat", "");
    SetNativeModuleFileNameOverride(QFile::encodeName(root + "/a\\b/Fivora").constData());
    CLoadGameDlg dlg(nullptr, game.Loader());
    Seen seen;
    RunModal(dlg, [&] {
        seen = ListOf(dlg);
        Click(dlg, IDOK);
    });
    EXPECT_TRUE(seen.items.isEmpty());
    EXPECT_EQ(game.Board().GetCell(7, 7), CELL_BLACK);
}

} // namespace
