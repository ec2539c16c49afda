// The command bar of the game window: menu buttons and their popups from the menu-bar data,
// toolbar buttons from the toolbar, tooltips, sizes at the window's scale, and the command
// ids that every item sends.
#include "CCommandBar.h"
#include "WindowingTestSupport.h"

#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

class CommandWindow : public CDialog {
  public:
    CommandWindow() : CDialog(IDD_GAME) {}
    std::vector<UINT> commands;
    void Record(UINT id) { commands.push_back(id); }
    void OnAbout() { Record(32778); }
    void OnSetting() { Record(32777); }
    void OnSave() { Record(32776); }
    void OnLoad() { Record(32775); }
    void OnExit() { Record(57665); }
    void OnHint() { Record(32783); }
    void OnBack() { Record(32782); }
    void OnNewGame() { Record(32774); }
    void OnToolNewGame() { Record(32784); }
    void OnToolBack() { Record(32786); }
    void OnToolHint() { Record(32785); }

    // As the game builds it at its first tap.
    CCommandBar* Build() {
        static const WCHAR* const tips[] = {u"New Game"};
        CCommandBar* bar = GetCommandBar();
        EXPECT_TRUE(bar->InsertMenuBar(133));
        EXPECT_TRUE(bar->LoadToolBar(148));
        bar->SetSizes(CSize(23, 22), CSize(16, 16));
        EXPECT_TRUE(bar->SendMessage(TB_SETTOOLTIPS, 1, LPARAM(tips)));
        return bar;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandWindow, CDialog)
ON_COMMAND(32778, OnAbout)
ON_COMMAND(32777, OnSetting)
ON_COMMAND(32776, OnSave)
ON_COMMAND(32775, OnLoad)
ON_COMMAND(57665, OnExit)
ON_COMMAND(32783, OnHint)
ON_COMMAND(32782, OnBack)
ON_COMMAND(32774, OnNewGame)
ON_COMMAND(32784, OnToolNewGame)
ON_COMMAND(32786, OnToolBack)
ON_COMMAND(32785, OnToolHint)
END_MESSAGE_MAP()

// Opens the drop-down of a menu button and gives back the popup that shows.
QMenu* OpenMenu(QToolButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu* menu = nullptr;
    [&] {
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    }();
    return menu;
}

QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    return texts;
}

TEST(CommandBar, NothingIsShownBeforeItIsBuilt) {
    CommandWindow window;
    EXPECT_EQ(window.GetCommandBar(), nullptr) << "no window, no bar";
    RunModal(window, [&] {
        EXPECT_TRUE(window.GetWidget()->findChildren<QToolButton*>().isEmpty());
        CCommandBar* bar = window.GetCommandBar();
        EXPECT_EQ(window.GetCommandBar(), bar) << "made once";
        EXPECT_TRUE(bar->Buttons().empty());
        window.EndDialog(IDOK);
    });
}

TEST(CommandBar, MenuBarHasTheTwoDropDownsWithTheirPopups) {
    CommandWindow window;
    RunModal(window, [&] {
        const std::vector<QToolButton*> buttons = window.Build()->Buttons();
        ASSERT_EQ(buttons.size(), 5u);
        EXPECT_EQ(buttons[0]->text(), "Main");
        EXPECT_EQ(buttons[1]->text(), "Action");

        QMenu* main = OpenMenu(buttons[0]);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(Texts(main), QStringList({"About...", "Setting...", "-", "Save Game...",
                                            "Load Game...", "-", "Exit Fivora"}));
        EXPECT_LE(main->geometry().bottom(), buttons[0]->mapToGlobal(QPoint(0, 0)).y())
            << "opens upwards from the bar";
        main->close();
        QMenu* action = OpenMenu(buttons[1]);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(Texts(action), QStringList({"Hint", "Back", "New Game"}));
        action->close();
        window.EndDialog(IDOK);
    });
}

struct ItemCase {
    int button;     // index among the bar's buttons
    int menuAction; // index in its popup, -1 for a toolbar button
    UINT command;
};
void PrintTo(const ItemCase& c, std::ostream* os) {
    *os << "button " << c.button << " item " << c.menuAction << " -> " << c.command;
}

class CommandBarItems : public testing::TestWithParam<ItemCase> {};

TEST_P(CommandBarItems, SendTheirCommandIdAfterTheMenuHasClosed) {
    const ItemCase c = GetParam();
    CommandWindow window;
    RunModal(window, [&] {
        QToolButton* button = window.Build()->Buttons().at(c.button);
        if (c.menuAction >= 0) {
            QMenu* menu = OpenMenu(button);
            ASSERT_NE(menu, nullptr);
            menu->actions().at(c.menuAction)->trigger();
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_TRUE(window.commands.empty()) << "delivered once the click or menu has finished";
        QTRY_COMPARE(window.commands, std::vector<UINT>{c.command});
        window.EndDialog(IDOK);
    });
}

INSTANTIATE_TEST_SUITE_P(MenuAndToolbar, CommandBarItems,
                         testing::Values(ItemCase{0, 0, 32778}, ItemCase{0, 1, 32777},
                                         ItemCase{0, 3, 32776}, ItemCase{0, 4, 32775},
                                         ItemCase{0, 6, 57665}, ItemCase{1, 0, 32783},
                                         ItemCase{1, 1, 32782}, ItemCase{1, 2, 32774},
                                         ItemCase{2, -1, 32784}, ItemCase{3, -1, 32786},
                                         ItemCase{4, -1, 32785}));

TEST(CommandBar, ToolbarSitsUnderThePictureAtTheWindowsScale) {
    ScaleOverride scale(2);
    CommandWindow window;
    RunModal(window, [&] {
        CCommandBar* bar = window.Build();
        EXPECT_EQ(bar->GetWidget()->geometry(), QRect(0, 2 * 272, 480, 2 * 26));
        const std::vector<QToolButton*> buttons = bar->Buttons();
        for (size_t i = 2; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->size(), QSize(46, 44)) << "23 x 22 at scale 2";
            EXPECT_EQ(buttons[i]->iconSize(), QSize(32, 32));
            EXPECT_FALSE(buttons[i]->icon().isNull());
        }
        EXPECT_EQ(buttons[2]->toolTip(), "New Game");
        EXPECT_EQ(buttons[3]->toolTip(), "") << "one text for the first button only";

        // The image shows crisply: every pixel of a 2 x 2 block is the same colour.
        const QImage icon = buttons[2]->icon().pixmap(QSize(32, 32), 1.0).toImage();
        ASSERT_EQ(icon.size(), QSize(32, 32));
        int blocksSplit = 0;
        for (int y = 0; y < 32; y += 2)
            for (int x = 0; x < 32; x += 2)
                blocksSplit += icon.pixel(x, y) != icon.pixel(x + 1, y + 1);
        EXPECT_EQ(blocksSplit, 0);
        EXPECT_EQ(qAlpha(icon.pixel(31, 0)), 0) << "the grey background is transparent";
        window.EndDialog(IDOK);
    });
}

TEST(CommandBar, MissingResourcesAreRefused) {
    CommandWindow window;
    RunModal(window, [&] {
        CCommandBar* bar = window.GetCommandBar();
        EXPECT_FALSE(bar->InsertMenuBar(999));
        EXPECT_FALSE(bar->LoadToolBar(999));
        EXPECT_FALSE(bar->SendMessage(TB_SETTOOLTIPS, 1, 0));
        EXPECT_TRUE(bar->Buttons().empty());
        EXPECT_TRUE(bar->InsertMenuBar(133));
        EXPECT_FALSE(bar->InsertMenuBar(133)) << "one menu bar per command bar";
        window.EndDialog(IDOK);
    });
}

} // namespace
