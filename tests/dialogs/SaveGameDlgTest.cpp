// The Save Game dialog, driven through its real controls: the proposed name, saving, the
// refusals, and that nothing is written where it must not be.
#include "SaveGameDlg.h"
#include "LoadGameDlg.h"
#include "ModalDriver.h"
#include "PlatformClock.h"
#include "PlatformFile.h"
#include "SavedGamesSandbox.h"
#include "TestGameWindow.h"
#include "resource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kFailureText = "File existing. Please try a new file name!";

class SaveGameDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const SYSTEMTIME fixed{2024, 3, 2, 5, 7, 8, 9, 0}; // a Tuesday, 07:08:09 UTC
        SetSystemTimeOverride(&fixed);
        game.Play({{7, 7}, {7, 8}, {8, 8}});
    }
    void TearDown() override { SetSystemTimeOverride(nullptr); }

    static void TypeName(CSaveGameDlg& dlg, const QString& name) {
        QLineEdit* edit = Control<QLineEdit>(dlg, IDC_NAME);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, name);
    }

    // Types name, presses OK, and answers the failure message if one comes.
    struct Outcome {
        int result;
        SeenMessageBox box;
    };
    Outcome SaveAs(const QString& name) {
        CSaveGameDlg dlg(nullptr, game.Board());
        SeenMessageBox box;
        const int result = RunModal(dlg, [&] {
            TypeName(dlg, name);
            box = AnswerMessageBox([&] { Click(dlg, IDOK); });
            if (box.shown) Click(dlg, IDCANCEL); // still open after the message: give up
        });
        return {result, box};
    }

    static void ExpectRefused(const Outcome& outcome) {
        EXPECT_EQ(outcome.result, IDCANCEL);
        EXPECT_TRUE(outcome.box.shown);
        EXPECT_EQ(outcome.box.text, kFailureText);
        EXPECT_EQ(outcome.box.caption, "Failure");
    }

    SavedGamesSandbox sandbox;
    TestGameWindow game;
};

TEST_F(SaveGameDlgTest, ProposesTheUtcTimeAndCancelWritesNothing) {
    CSaveGameDlg dlg(nullptr, game.Board());
    QString proposed;
    const int result = RunModal(dlg, [&] {
        proposed = Control<QLineEdit>(dlg, IDC_NAME)->text();
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(proposed, "2024_03_05_07_08_09");
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(QDir(sandbox.GamesFolder()).exists()) << "only OK creates the folder";
}

TEST_F(SaveGameDlgTest, OkSavesTheBoardUnderTheProposedName) {
    CSaveGameDlg dlg(nullptr, game.Board());
    SeenMessageBox box;
    const int result = RunModal(dlg, [&] { box = AnswerMessageBox([&] { Click(dlg, IDOK); }); });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(box.shown);

    const QByteArray saved = sandbox.Read("2024_03_05_07_08_09.dat");
    ASSERT_EQ(saved.size(), SAVED_GAME_BYTES);
    CBoard loaded;
    loaded.Reset();
    ASSERT_EQ(
        loaded.LoadFromFile((sandbox.WideGamesFolder() + u"\\2024_03_05_07_08_09.dat").c_str()), 1);
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y)
            EXPECT_EQ(loaded.GetCell(x, y), game.Board().GetCell(x, y)) << x << "," << y;
    }
}

TEST_F(SaveGameDlgTest, SavingTwiceUnderOneNameFailsAndKeepsTheFirstFile) {
    ASSERT_EQ(SaveAs("first").result, IDOK);
    const QByteArray before = sandbox.Read("first.dat");
    game.Play({{0, 0}, {14, 14}}); // the second save would write other bytes

    CSaveGameDlg dlg(nullptr, game.Board());
    SeenMessageBox box;
    QString nameAfterFailure;
    const int result = RunModal(dlg, [&] {
        TypeName(dlg, "first");
        box = AnswerMessageBox([&] { Click(dlg, IDOK); });
        // Still open with the typed name: a new name succeeds.
        nameAfterFailure = Control<QLineEdit>(dlg, IDC_NAME)->text();
        TypeName(dlg, "second");
        Click(dlg, IDOK);
    });
    ExpectRefused({IDCANCEL, box});
    EXPECT_EQ(nameAfterFailure, "first");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(sandbox.Read("first.dat"), before);
    EXPECT_EQ(sandbox.Read("second.dat").size(), SAVED_GAME_BYTES);
}

TEST_F(SaveGameDlgTest, AcceptedNamesAndTheFilesTheyMake) {
    const struct {
        QString typed;
        QString file;
    } cases[] = {
        {"", ".dat"}, // an empty name is a name too
        {"my game", "my game.dat"},
        {"Partie \u00e9t\u00e9", "Partie \u00e9t\u00e9.dat"},
        {"...x", "...x.dat"},
        {QString(96, 'n'), QString(95, 'n') + ".dat"}, // the edit takes 96, OK reads 95
    };
    for (const auto& c : cases) {
        const Outcome outcome = SaveAs(c.typed);
        EXPECT_EQ(outcome.result, IDOK) << c.typed.toStdString();
        EXPECT_FALSE(outcome.box.shown) << c.typed.toStdString();
        EXPECT_EQ(sandbox.Read(c.file).size(), SAVED_GAME_BYTES) << c.file.toStdString();
    }
}

// A name that would leave the folder, or name the folder itself, is refused like an existing one.
TEST_F(SaveGameDlgTest, RefusedNamesWriteNothing) {
    sandbox.MakeFolder("sub"); // so that "sub\x" could have gone somewhere
    const QStringList before = sandbox.Tree();
    for (const char* name :
         {"a\\b", "sub\\x", "sub/x", "../escape", "..\\escape", "/tmp/abs", ".", ".."}) {
        SCOPED_TRACE(name);
        ExpectRefused(SaveAs(name));
        EXPECT_EQ(sandbox.Tree(), before);
    }
}

// Near the 256-character limit of the path: the longest name that fits is saved, one more
// character is refused, and nothing is written for it.
// A '\\' in the program's folder cannot be told from the separator: saving is refused, and
// nothing is written there or in the folder that the path would otherwise name.
TEST_F(SaveGameDlgTest, AProgramFolderWithABackslashRefusesSaving) {
    const QString root = QFileInfo(sandbox.GamesFolder()).path();
    ASSERT_TRUE(QDir().mkpath(root + "/a/b"));
    ASSERT_TRUE(QDir().mkpath(root + "/a\\b"));
    SetNativeModuleFileNameOverride(QFile::encodeName(root + "/a\\b/Fivora").constData());
    const QStringList before = sandbox.Tree();
    ExpectRefused(SaveAs("game"));
    EXPECT_EQ(sandbox.Tree(), before);
}

// An installed copy: a file stands where the folder beside the program would go, so Save and
// Load both use the user's data folder.
TEST_F(SaveGameDlgTest, BesideFolderUnusableSavesToTheUserFolderWhereLoadListsIt) {
    QFile blocker(sandbox.GamesFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString userFolder = qEnvironmentVariable("XDG_DATA_HOME") + "/fivora";
    EXPECT_EQ(SaveAs("kept").result, IDOK);
    EXPECT_EQ(QFileInfo(userFolder + "/GamesSaved/kept.dat").size(), 57);

    CLoadGameDlg load(nullptr, game.Loader());
    QStringList listed;
    RunModal(load, [&] {
        QListWidget* list = Control<QListWidget>(load, IDC_LIST);
        for (int i = 0; list && i < list->count(); ++i)
            listed << list->item(i)->text();
        Click(load, IDCANCEL);
    });
    EXPECT_EQ(listed, QStringList{"kept"});
    QDir(userFolder).removeRecursively();
}

TEST(SaveGameLongPathTest, PathsThatDoNotFitAreRefused) {
    SavedGamesSandbox sandbox(200);
    TestGameWindow game;
    const int longest =
        255 - sandbox.GamesFolderLength() - int(std::char_traits<char16_t>::length(u"\\.dat"));
    ASSERT_GT(longest, 0);
    ASSERT_LT(longest, 95);

    CSaveGameDlg refusedDlg(nullptr, game.Board());
    SeenMessageBox box;
    const int refused = RunModal(refusedDlg, [&] {
        QLineEdit* edit = Control<QLineEdit>(refusedDlg, IDC_NAME);
        edit->clear();
        TypeText(edit, QString(longest + 1, 'r'));
        box = AnswerMessageBox([&] { Click(refusedDlg, IDOK); });
        Click(refusedDlg, IDCANCEL);
    });
    EXPECT_EQ(refused, IDCANCEL);
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.text, kFailureText);
    EXPECT_EQ(QDir(sandbox.GamesFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());

    CSaveGameDlg fitsDlg(nullptr, game.Board());
    const int fits = RunModal(fitsDlg, [&] {
        QLineEdit* edit = Control<QLineEdit>(fitsDlg, IDC_NAME);
        edit->clear();
        TypeText(edit, QString(longest, 'f'));
        Click(fitsDlg, IDOK);
    });
    EXPECT_EQ(fits, IDOK);
    EXPECT_EQ(sandbox.Read(QString(longest, 'f') + ".dat").size(), SAVED_GAME_BYTES);
}

} // namespace
