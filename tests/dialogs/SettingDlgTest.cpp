// The Setting dialog: the values it shows for what it is handed, what it hands back after OK
// with the user's choices, that Cancel hands nothing back, and its use from the keyboard.
#include "SettingDlg.h"
#include "Eventually.h"
#include "Levels.h"
#include "ModalDriver.h"
#include "PlatformProbe.h"
#include "resource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Values {
    int level, peopleFirst, sound;
    bool operator==(const Values& o) const {
        return level == o.level && peopleFirst == o.peopleFirst && sound == o.sound;
    }
};
std::ostream& operator<<(std::ostream& os, const Values& v) {
    return os << "{" << v.level << ", " << v.peopleFirst << ", " << v.sound << "}";
}

struct Shown {
    QStringList levels;
    int levelIndex;
    bool human, computer, sound;
};

Shown Read(CSettingDlg& dlg) {
    QComboBox* combo = Control<QComboBox>(dlg, IDC_LEVEL);
    Shown shown{{},
                combo->currentIndex(),
                Control<QRadioButton>(dlg, IDC_HUMAN_FIRST)->isChecked(),
                Control<QRadioButton>(dlg, IDC_COMPUTER_FIRST)->isChecked(),
                Control<QCheckBox>(dlg, IDC_SOUND)->isChecked()};
    for (int i = 0; i < combo->count(); ++i)
        shown.levels << combo->itemText(i);
    return shown;
}

Values Fields(const CSettingDlg& dlg) {
    return {dlg.m_nLevel, dlg.m_nPeopleFirst, dlg.m_nSound};
}

void Hand(CSettingDlg& dlg, const Values& v) {
    dlg.m_nLevel = v.level;
    dlg.m_nPeopleFirst = v.peopleFirst;
    dlg.m_nSound = v.sound;
}

void PressFrame(CSettingDlg& dlg, const char* text) {
    QPushButton* button = ButtonByText(dlg, text);
    ASSERT_NE(button, nullptr) << text;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Every level of the ladder, easiest first, Master last.
QStringList Ladder() {
    QStringList names;
    for (int level = 0; level < LevelCount(); ++level)
        names << LevelName(level);
    return names;
}

TEST(SettingDlgTest, StartsWithTheDefaults) {
    const CSettingDlg dlg;
    EXPECT_EQ(Fields(dlg), (Values{0, 1, 1}));
}

TEST(SettingDlgTest, ShowsWhatItIsHandedAndOkHandsBackWhatItShows) {
    const struct {
        Values in;
        int levelIndex;
        bool human, sound;
        Values out;
    } cases[] = {
        {{0, 1, 1}, 0, true, true, {0, 1, 1}},
        {{2, 0, 1}, 2, false, true, {2, 0, 1}},
        {{1, 5, 0}, 1, true, false, {1, 1, 0}}, // any nonzero first player is the human
        {{MasterLevel(), 1, 1}, MasterLevel(), true, true, {MasterLevel(), 1, 1}},
        // The first level past Master, and any other out of range, shows none and comes back -1.
        {{LevelCount(), 1, 0}, -1, true, false, {-1, 1, 0}},
        {{LevelCount() + 3, 1, -4}, -1, true, true, {-1, 1, 1}},
        {{-1, 0, 0}, -1, false, false, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.in));
        CSettingDlg dlg;
        Hand(dlg, c.in);
        Shown shown{};
        const int result = RunModal(dlg, [&] {
            shown = Read(dlg);
            PressFrame(dlg, "OK");
        });
        EXPECT_EQ(shown.levels, Ladder());
        EXPECT_EQ(shown.levels.mid(0, 3), (QStringList{"Easy", "Normal", "Hard"}));
        EXPECT_EQ(shown.levels.last(), "Master");
        EXPECT_EQ(shown.levelIndex, c.levelIndex);
        EXPECT_EQ(shown.human, c.human);
        EXPECT_EQ(shown.computer, !c.human);
        EXPECT_EQ(shown.sound, c.sound);
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(Fields(dlg), c.out);
    }
}

// The user's choices, made through the controls.
void ChooseMasterComputerAndSilence(CSettingDlg& dlg) {
    QComboBox* combo = Control<QComboBox>(dlg, IDC_LEVEL);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_End);
    Click(dlg, IDC_COMPUTER_FIRST);
    Click(dlg, IDC_SOUND);
}

TEST(SettingDlgTest, OkHandsBackTheChoicesMade) {
    CSettingDlg dlg;
    bool humanAfterChoice = true;
    const int result = RunModal(dlg, [&] {
        ChooseMasterComputerAndSilence(dlg);
        humanAfterChoice = Control<QRadioButton>(dlg, IDC_HUMAN_FIRST)->isChecked();
        PressFrame(dlg, "OK");
    });
    EXPECT_FALSE(humanAfterChoice) << "the two radio buttons exclude each other";
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Fields(dlg), (Values{MasterLevel(), 0, 0})) << "the last level is Master";
}

TEST(SettingDlgTest, CancelHandsNothingBack) {
    for (const char* how : {"Cancel", "Escape"}) {
        SCOPED_TRACE(how);
        CSettingDlg dlg;
        Hand(dlg, {7, 1, 1});
        const int result = RunModal(dlg, [&] {
            ChooseMasterComputerAndSilence(dlg);
            if (QString(how) == "Escape")
                QTest::keyClick(PlatformProbe::Widget(dlg), Qt::Key_Escape);
            else
                PressFrame(dlg, how);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(Fields(dlg), (Values{7, 1, 1}));
    }
}

QWidget* Focused() {
    return QApplication::focusWidget();
}

// Waits until the dialog has the keyboard, as a user would before typing; false if it never
// does. The caller stops then: keys sent to no widget would abort the whole run.
bool GetsTheKeyboard(CSettingDlg& dlg) {
    return QTest::qWaitForWindowActive(PlatformProbe::Widget(dlg), 2000) &&
           Eventually([] { return Focused() != nullptr; });
}

// The focus after each of presses Tab (or Shift+Tab), from the level combo.
std::vector<QWidget*> TabWalk(int presses, Qt::KeyboardModifiers modifiers) {
    std::vector<QWidget*> walk;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(Focused(), Qt::Key_Tab, modifiers);
        walk.push_back(Focused());
    }
    return walk;
}

TEST(SettingDlgTest, TabReachesEveryControlAndTheRadioGroupOnceAtItsCheckedButton) {
    for (int peopleFirst : {1, 0}) {
        SCOPED_TRACE(peopleFirst);
        CSettingDlg dlg;
        Hand(dlg, {0, peopleFirst, 1});
        RunModal(dlg, [&] {
            ASSERT_TRUE(GetsTheKeyboard(dlg));
            QWidget* combo = Control<QComboBox>(dlg, IDC_LEVEL);
            QWidget* radio =
                Control<QRadioButton>(dlg, peopleFirst ? IDC_HUMAN_FIRST : IDC_COMPUTER_FIRST);
            QWidget* sound = Control<QCheckBox>(dlg, IDC_SOUND);
            QWidget* ok = ButtonByText(dlg, "OK");
            QWidget* cancel = ButtonByText(dlg, "Cancel");
            ASSERT_EQ(Focused(), combo) << "opens at the level";
            EXPECT_EQ(TabWalk(6, Qt::NoModifier),
                      (std::vector<QWidget*>{radio, sound, ok, cancel, combo, radio}));
            EXPECT_EQ(TabWalk(6, Qt::ShiftModifier),
                      (std::vector<QWidget*>{combo, cancel, ok, sound, radio, combo}));
            PressFrame(dlg, "Cancel");
        });
    }
}

TEST(SettingDlgTest, WithNoRadioButtonCheckedTabReachesTheFirst) {
    CSettingDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_TRUE(GetsTheKeyboard(dlg));
        dlg.CheckDlgButton(IDC_HUMAN_FIRST, BST_UNCHECKED);
        EXPECT_EQ(TabWalk(1, Qt::NoModifier),
                  std::vector<QWidget*>{Control<QRadioButton>(dlg, IDC_HUMAN_FIRST)});
        PressFrame(dlg, "Cancel");
    });
}

TEST(SettingDlgTest, ArrowsChooseTheLevelAndWhoStartsAndSpaceTheSound) {
    CSettingDlg dlg;
    Hand(dlg, {0, 1, 1});
    std::vector<bool> humanAfterArrows;
    const int result = RunModal(dlg, [&] {
        ASSERT_TRUE(GetsTheKeyboard(dlg));
        QTest::keyClick(Focused(), Qt::Key_Down); // the level combo: Easy -> Normal
        QTest::keyClick(Focused(), Qt::Key_Tab);
        // Round the group both ways, checking the button reached; the focus stays in it.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down}) {
            QTest::keyClick(Focused(), key);
            humanAfterArrows.push_back(Control<QRadioButton>(dlg, IDC_HUMAN_FIRST)->isChecked());
            EXPECT_EQ(Focused(),
                      Control<QRadioButton>(dlg, humanAfterArrows.back() ? IDC_HUMAN_FIRST
                                                                         : IDC_COMPUTER_FIRST));
        }
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QTest::keyClick(Focused(), Qt::Key_Space); // the sound check box
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QTest::keyClick(Focused(), Qt::Key_Space); // OK
    });
    EXPECT_EQ(humanAfterArrows, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Fields(dlg), (Values{1, 0, 0}));
}

TEST(SettingDlgTest, TheFocusedControlIsMarked) {
    CSettingDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_TRUE(GetsTheKeyboard(dlg));
        // Each tab stop, as painted while it has the focus and once the focus has moved on.
        for (int stop = 0; stop < 5; ++stop) {
            QWidget* control = Focused();
            const QImage focused = control->grab().toImage();
            QTest::keyClick(control, Qt::Key_Tab);
            ASSERT_NE(Focused(), control);
            EXPECT_NE(control->grab().toImage(), focused)
                << control->metaObject()->className() << " " << stop;
        }
        PressFrame(dlg, "Cancel");
    });
}

} // namespace
