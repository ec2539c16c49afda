// The command bar of the game window: menu buttons and their popups from the menu-bar data,
// toolbar buttons from the toolbar, tooltips, sizes at the window's scale, and the command
// ids that every item sends.
#include "CCommandBar.h"
#include "PlatformProbe.h"
#include "TestResources.h"
#include "WindowingTestSupport.h"

#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

class CommandWindow : public CDialog {
  public:
    CommandWindow() : CDialog(IDD_GAME) {}
    std::vector<UINT> commands;
    void Record(UINT id) { commands.push_back(id); }
    void OnAbout() { Record(ID_ABOUT); }
    void OnSetting() { Record(ID_SETTING); }
    void OnSave() { Record(ID_SAVE_GAME); }
    void OnLoad() { Record(ID_LOAD_GAME); }
    void OnExit() { Record(ID_APP_EXIT); }
    void OnHint() { Record(ID_HINT); }
    void OnBack() { Record(ID_BACK); }
    void OnNewGame() { Record(ID_NEW_GAME); }
    void OnToolNewGame() { Record(ID_TOOL_NEW_GAME); }
    void OnToolBack() { Record(ID_TOOL_BACK); }
    void OnToolHint() { Record(ID_TOOL_HINT); }

    // As the game builds it at its first tap.
    CCommandBar* Build() {
        static const WCHAR* const tips[] = {u"New Game"};
        CCommandBar* bar = GetCommandBar();
        EXPECT_TRUE(bar->InsertMenuBar(IDR_MENUBAR));
        EXPECT_TRUE(bar->LoadToolBar(IDR_TOOLBAR));
        bar->SetSizes(CSize(23, 22), CSize(16, 16));
        EXPECT_TRUE(bar->SendMessage(TB_SETTOOLTIPS, 1, LPARAM(tips)));
        return bar;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandWindow, CDialog)
ON_COMMAND(ID_ABOUT, OnAbout)
ON_COMMAND(ID_SETTING, OnSetting)
ON_COMMAND(ID_SAVE_GAME, OnSave)
ON_COMMAND(ID_LOAD_GAME, OnLoad)
ON_COMMAND(ID_APP_EXIT, OnExit)
ON_COMMAND(ID_HINT, OnHint)
ON_COMMAND(ID_BACK, OnBack)
ON_COMMAND(ID_NEW_GAME, OnNewGame)
ON_COMMAND(ID_TOOL_NEW_GAME, OnToolNewGame)
ON_COMMAND(ID_TOOL_BACK, OnToolBack)
ON_COMMAND(ID_TOOL_HINT, OnToolHint)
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
        EXPECT_TRUE(PlatformProbe::Widget(window)->findChildren<QToolButton*>().isEmpty());
        CCommandBar* bar = window.GetCommandBar();
        EXPECT_EQ(window.GetCommandBar(), bar) << "made once";
        EXPECT_TRUE(PlatformProbe::Buttons(*bar).empty());
        window.EndDialog(IDOK);
    });
}

TEST(CommandBar, MenuBarHasTheTwoDropDownsWithTheirPopups) {
    CommandWindow window;
    RunModal(window, [&] {
        const std::vector<QToolButton*> buttons = PlatformProbe::Buttons(*window.Build());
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
        QToolButton* button = PlatformProbe::Buttons(*window.Build()).at(c.button);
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
                         testing::Values(ItemCase{0, 0, ID_ABOUT}, ItemCase{0, 1, ID_SETTING},
                                         ItemCase{0, 3, ID_SAVE_GAME}, ItemCase{0, 4, ID_LOAD_GAME},
                                         ItemCase{0, 6, ID_APP_EXIT}, ItemCase{1, 0, ID_HINT},
                                         ItemCase{1, 1, ID_BACK}, ItemCase{1, 2, ID_NEW_GAME},
                                         ItemCase{2, -1, ID_TOOL_NEW_GAME},
                                         ItemCase{3, -1, ID_TOOL_BACK},
                                         ItemCase{4, -1, ID_TOOL_HINT}));

QStringList Shortcuts(const QMenu* menu) {
    QStringList keys;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) keys << action->shortcut().toString();
    return keys;
}

TEST(CommandBar, AcceleratorsShowBesideTheirItemsAndSendTheFirstEntrysCommand) {
    CommandWindow window;
    RunModal(window, [&] {
        CCommandBar* bar = window.Build();
        EXPECT_TRUE(bar->LoadAccelerators(IDR_ACCELERATORS));
        EXPECT_FALSE(bar->LoadAccelerators(IDR_ACCELERATORS)) << "one table per bar";
        const std::vector<QToolButton*> buttons = PlatformProbe::Buttons(*bar);
        QMenu* main = OpenMenu(buttons[0]);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(Shortcuts(main), QStringList({"F1", "Ctrl+,", "Ctrl+S", "Ctrl+O", "Ctrl+Q"}));
        EXPECT_EQ(Texts(main).front(), "About...") << "the item texts stay";
        main->close();
        QMenu* action = OpenMenu(buttons[1]);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(Shortcuts(action), QStringList({"H", "Ctrl+Z", "Ctrl+N"}));
        action->close();
        EXPECT_EQ(buttons[2]->toolTip(), "New Game (Ctrl+N)");
        EXPECT_EQ(buttons[3]->toolTip(), "Ctrl+Z, Backspace") << "no text given: the keys alone";

        // Where two entries share a key, the first one's command is sent.
        QTest::keyClick(PlatformProbe::Widget(window), Qt::Key_Backspace);
        QTest::keyClick(PlatformProbe::Widget(window), Qt::Key_Comma, Qt::ControlModifier);
        QTRY_COMPARE(window.commands, (std::vector<UINT>{ID_TOOL_BACK, ID_SETTING}));
        window.EndDialog(IDOK);
    });
}

TEST(CommandBar, F10OpensTheFirstMenuAndTheArrowsMoveBetweenMenus) {
    CommandWindow window;
    RunModal(window, [&] {
        const std::vector<QToolButton*> buttons = PlatformProbe::Buttons(*window.Build());
        const auto openMenu = [] {
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        };
        QTest::keyClick(PlatformProbe::Widget(window), Qt::Key_F10);
        QTRY_VERIFY(openMenu() != nullptr);
        EXPECT_EQ(Texts(openMenu()).front(), "About...");
        EXPECT_EQ(openMenu()->activeAction()->text(), "About...") << "ready for Enter";

        QTest::keyClick(openMenu(), Qt::Key_Right);
        QTRY_VERIFY(openMenu() && Texts(openMenu()).front() == "Hint");
        QTest::keyClick(openMenu(), Qt::Key_Right);
        QTRY_VERIFY(openMenu() && Texts(openMenu()).front() == "About..."); // round to Main
        QTest::keyClick(openMenu(), Qt::Key_Left);
        QTRY_VERIFY(openMenu() && Texts(openMenu()).front() == "Hint");
        QTest::keyClick(openMenu(), Qt::Key_Down);
        QTest::keyClick(openMenu(), Qt::Key_Return);
        QTRY_COMPARE(window.commands, std::vector<UINT>{ID_BACK});
        EXPECT_EQ(openMenu(), nullptr);

        QTest::keyClick(PlatformProbe::Widget(window), Qt::Key_F10);
        QTRY_VERIFY(openMenu() != nullptr);
        QTest::keyClick(openMenu(), Qt::Key_Escape);
        QTRY_COMPARE(openMenu(), nullptr);
        EXPECT_EQ(window.commands.size(), 1u) << "Escape chooses nothing";
        window.EndDialog(IDOK);
    });
}

// The width of the columns in area that hold dark (text) pixels, 0 for none.
int InkWidth(const QImage& image, const QRect& area) {
    int left = area.right() + 1, right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right >= left ? right - left + 1 : 0;
}

// The ink width of text drawn whole, black on white, in font, from a whole pixel as menus do.
int WholeTextInkWidth(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 4 * metrics.height(), 2 * metrics.height(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect().adjusted(metrics.height(), 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    return InkWidth(image, image.rect());
}

class CommandBarScales : public testing::TestWithParam<int> {};

// What the popup paints: every item's text as wide as the same text drawn whole in the menu's
// font, so none is shortened with an ellipsis (as "Save ...me..." was at scale 3).
TEST_P(CommandBarScales, MenuItemTextsArePaintedWhole) {
    ScaleOverride scale(GetParam());
    CommandWindow window;
    RunModal(window, [&] {
        const std::vector<QToolButton*> buttons = PlatformProbe::Buttons(*window.Build());
        for (int index : {0, 1}) {
            QMenu* menu = OpenMenu(buttons[index]);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->font().pixelSize(), PlatformProbe::Widget(window)->font().pixelSize())
                << "the menu has the window's scaled font";
            const QImage painted = menu->grab().toImage();
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                EXPECT_EQ(InkWidth(painted, menu->actionGeometry(action)),
                          WholeTextInkWidth(action->text(), menu->font()))
                    << action->text().toStdString();
            }
            menu->close();
        }
        window.EndDialog(IDOK);
    });
}

INSTANTIATE_TEST_SUITE_P(Scales, CommandBarScales, testing::Values(1, 2, 3));

TEST(CommandBar, ToolbarSitsUnderThePictureAtTheWindowsScale) {
    ScaleOverride scale(2);
    CommandWindow window;
    RunModal(window, [&] {
        CCommandBar* bar = window.Build();
        EXPECT_EQ(PlatformProbe::Widget(*bar)->geometry(), QRect(0, 2 * 272, 480, 2 * 26));
        const std::vector<QToolButton*> buttons = PlatformProbe::Buttons(*bar);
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
        EXPECT_DEBUG_DEATH(EXPECT_FALSE(bar->InsertMenuBar(999)), "no menu-bar data 999");
        EXPECT_DEBUG_DEATH(EXPECT_FALSE(bar->LoadToolBar(999)), "no toolbar 999");
        EXPECT_FALSE(bar->SendMessage(TB_SETTOOLTIPS, 1, 0));
        EXPECT_TRUE(PlatformProbe::Buttons(*bar).empty());
        EXPECT_TRUE(bar->InsertMenuBar(IDR_MENUBAR));
        EXPECT_FALSE(bar->InsertMenuBar(IDR_MENUBAR)) << "one menu bar per command bar";
        window.EndDialog(IDOK);
    });
}

} // namespace
