// Leaving the game: the quit question, the settings written back only on Yes, the window's
// close button and keys, and a board that cannot be made.
#include "GameDlgTestAccess.h"
#include "GameWindowTest.h"
#include "PlatformProbe.h"
#include "StoredSettings.h"
#include "resource.h"

#include <QTest>

namespace {

// The game cannot be had, as when its memory cannot be allocated.
std::unique_ptr<CGameSession> NoGame(int, int, CThinker*, GameSoundSink) {
    return nullptr;
}

void ExpectStored(const StoredSettings& stored, int peopleFirst, int computerLevel, int sound) {
    EXPECT_TRUE(stored.keyExists);
    EXPECT_EQ(stored.peopleFirst, peopleFirst);
    EXPECT_EQ(stored.computerLevel, computerLevel);
    EXPECT_EQ(stored.sound, sound);
}

} // namespace

TEST_F(GameWindowTest, FirstRunCreatesTheSettingsWithDefaults) {
    ASSERT_FALSE(StoredSettings::Read().keyExists);
    Run([&](CGameDlg& dlg) {
        ExpectStored(StoredSettings::Read(), 1, 0, 1);
        EXPECT_EQ(dlg.GetPeopleFirst(), 1);
        EXPECT_EQ(dlg.GetComputerLevel(), 0);
        EXPECT_EQ(dlg.GetSound(), 1);
        EXPECT_EQ(dlg.GetBoard()->GetLevel(), 0);
    });
}

TEST_F(GameWindowTest, StoredSettingsReachTheWindowAndTheBoard) {
    StoredSettings::Write(0, 2, 0);
    Run([&](CGameDlg& dlg) {
        EXPECT_EQ(dlg.GetPeopleFirst(), 0);
        EXPECT_EQ(dlg.GetComputerLevel(), 2);
        EXPECT_EQ(dlg.GetSound(), 0);
        EXPECT_EQ(dlg.GetBoard()->GetLevel(), 2)
            << "the board plays at the stored level from the start";
        Start(dlg);
        Tap(dlg, 0, 0);
        EXPECT_TRUE(m_sounds.Ids().empty()) << "Sound 0 plays nothing";
    });
}

TEST_F(GameWindowTest, NoToTheQuitQuestionChangesNothing) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        Tap(dlg, 7, 7);
        GameDlgTestAccess::SetComputerLevel(dlg, 2);
        GameDlgTestAccess::SetElapsedSeconds(dlg, 77);
        m_sounds.Forget();
        m_boxes.Answer(QMessageBox::No);
        PlatformProbe::SendCommand(dlg, ID_APP_EXIT);

        EXPECT_EQ(m_boxes.Seen(), (std::vector<SeenBox>{{kQuitQuestion, "Fivora"}}));
        EXPECT_TRUE(IsRunning(dlg));
        ASSERT_NE(dlg.GetBoard(), nullptr);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 2);
        EXPECT_EQ(dlg.GetElapsedSeconds(), 77);
        EXPECT_NE(dlg.GetBitmap(IDB_BOARD), nullptr) << "the pictures are kept";
        EXPECT_TRUE(m_sounds.Ids().empty());
        ExpectStored(StoredSettings::Read(), 1, 0, 1);

        Tap(dlg, 3, 3);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 4) << "the game goes on";
    });
}

TEST_F(GameWindowTest, YesToTheQuitQuestionWritesTheSettingsAndSaysGoodbyeIfSoundIsOn) {
    struct Case {
        int sound;
        std::vector<UINT> sounds;
    };
    for (const Case& c : {Case{1, {IDW_GOODBYE}}, Case{0, {}}, Case{5, {IDW_GOODBYE}}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound);
        StoredSettings::Erase();
        m_sounds.Forget();
        m_boxes.Forget();
        const int result = Run([&](CGameDlg& dlg) {
            GameDlgTestAccess::SetPeopleFirst(dlg, 0);
            GameDlgTestAccess::SetComputerLevel(dlg, -1);
            GameDlgTestAccess::SetSound(dlg, c.sound);
            m_boxes.Answer(QMessageBox::Yes);
            PlatformProbe::SendCommand(dlg, ID_APP_EXIT);
            EXPECT_FALSE(IsRunning(dlg));
            EXPECT_EQ(dlg.GetBoard(), nullptr);
            EXPECT_EQ(dlg.GetBitmap(IDB_BOARD), nullptr) << "the pictures are released";
            EXPECT_EQ(dlg.GetStatusFont(), nullptr);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(m_boxes.Seen().size(), 1u);
        EXPECT_EQ(m_sounds.Ids(), c.sounds);
        ExpectStored(StoredSettings::Read(), 0, -1, c.sound);
    }
}

TEST_F(GameWindowTest, ExitWritesBackOnlyToAnExistingKey) {
    // The key went away during the run: the exit must not create it again.
    Run([&](CGameDlg& dlg) {
        StoredSettings::Erase();
        m_boxes.Answer(QMessageBox::Yes);
        PlatformProbe::SendCommand(dlg, ID_APP_EXIT);
    });
    EXPECT_FALSE(StoredSettings::Read().keyExists);
}

TEST_F(GameWindowTest, CloseButtonAsksTheQuitQuestionAndEscapeDoesNothing) {
    const int result = Run([&](CGameDlg& dlg) {
        QTest::keyClick(PlatformProbe::Widget(dlg), Qt::Key_Escape);
        Settle();
        EXPECT_TRUE(m_boxes.Seen().empty());
        EXPECT_TRUE(IsRunning(dlg)) << "Escape must not end the game";

        m_boxes.Answer(QMessageBox::No);
        PlatformProbe::Widget(dlg)->close();
        EXPECT_EQ(m_boxes.Seen(), (std::vector<SeenBox>{{kQuitQuestion, "Fivora"}}));
        EXPECT_TRUE(IsRunning(dlg));

        m_boxes.Answer(QMessageBox::Yes);
        PlatformProbe::Widget(dlg)->close();
        EXPECT_FALSE(IsRunning(dlg));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_sounds.Ids(), std::vector<UINT>{IDW_GOODBYE});
}

TEST_F(GameWindowTest, WithoutABoardTheQuitQuestionIsAskedOnce) {
    GameDlgTestAccess::SetSessionMaker(NoGame);
    struct Case {
        QMessageBox::StandardButton answer;
        int result;
        std::vector<UINT> sounds;
    };
    for (const Case& c :
         {Case{QMessageBox::No, IDCANCEL, {}}, Case{QMessageBox::Yes, IDOK, {IDW_GOODBYE}}}) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer);
        m_boxes.Forget();
        m_sounds.Forget();
        m_boxes.Answer(c.answer);
        bool shown = false;
        const int result = Run([&](CGameDlg&) { shown = true; });
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(shown) << "the window never runs without a board";
        EXPECT_EQ(m_boxes.Seen(), (std::vector<SeenBox>{{kQuitQuestion, "Fivora"}}));
        EXPECT_EQ(m_sounds.Ids(), c.sounds);
    }
}
