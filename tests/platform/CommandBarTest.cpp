// The command bar of the picture window: menu buttons and their popups from the menu-bar data,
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
    CommandWindow() : CDialog(IDD_PICTURE) {}
    std::vector<UINT> commands;
    // Every command's handler: it records the id.
    template <UINT Id> void Record() { commands.push_back(Id); }

    // As an application builds it: the menus, then the toolbar, with a text for its first button.
    CCommandBar* Build() {
        static const WCHAR* const tips[] = {u"Undo"};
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
ON_COMMAND(ID_SAVE_AS, Record<ID_SAVE_AS>)
ON_COMMAND(ID_APP_EXIT, Record<ID_APP_EXIT>)
ON_COMMAND(ID_UNDO, Record<ID_UNDO>)
ON_COMMAND(ID_REDO, Record<ID_REDO>)
ON_COMMAND(ID_ZOOM_IN, Record<ID_ZOOM_IN>)
ON_COMMAND(ID_ZOOM_OUT, Record<ID_ZOOM_OUT>)
ON_COMMAND(ID_PREFERENCES, Record<ID_PREFERENCES>)
ON_COMMAND(ID_TOOL_UNDO, Record<ID_TOOL_UNDO>)
ON_COMMAND(ID_TOOL_REDO, Record<ID_TOOL_REDO>)
ON_COMMAND(ID_TOOL_ZOOM, Record<ID_TOOL_ZOOM>)
END_MESSAGE_MAP()

// Opens the drop-down of a menu button and gives back the popup that shows.
QMenu* OpenMenu(QToolButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu* menu = nullptr;
    EXPECT_TRUE(Eventually([&] {
        return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr;
    })) << "no popup opened";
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

TEST(CommandBar, MenuBarHasItsDropDownsWithTheirPopups) {
    CommandWindow window;
    RunModal(window, [&] {
        const std::vector<QToolButton*> buttons = PlatformProbe::Buttons(*window.Build());
        ASSERT_EQ(buttons.size(), 6u) << "three menus, three tools";
        const QStringList popups[] = {{"Save As...", "-", "Quit"},
                                      {"Undo", "Redo"},
                                      {"Zoom In", "Zoom Out", "Preferences..."}};
        const QString names[] = {"File", "Edit", "View"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i]->text(), names[i]);
            QMenu* menu = OpenMenu(buttons[i]);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(Texts(menu), popups[i]) << names[i].toStdString();
            EXPECT_LE(menu->geometry().bottom(), buttons[i]->mapToGlobal(QPoint(0, 0)).y())
                << "opens upwards from the bar";
            menu->close();
        }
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
        EXPECT_TRUE(Eventually([&] { return !window.commands.empty(); }));
        EXPECT_EQ(window.commands, std::vector<UINT>{c.command});
        window.EndDialog(IDOK);
    });
}

INSTANTIATE_TEST_SUITE_P(MenuAndToolbar, CommandBarItems,
                         testing::Values(ItemCase{0, 0, ID_SAVE_AS}, ItemCase{0, 2, ID_APP_EXIT},
                                         ItemCase{1, 0, ID_UNDO}, ItemCase{1, 1, ID_REDO},
                                         ItemCase{2, 0, ID_ZOOM_IN}, ItemCase{2, 1, ID_ZOOM_OUT},
                                         ItemCase{2, 2, ID_PREFERENCES},
                                         ItemCase{3, -1, ID_TOOL_UNDO},
                                         ItemCase{4, -1, ID_TOOL_REDO},
                                         ItemCase{5, -1, ID_TOOL_ZOOM}));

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
        const QStringList keys[] = {
            {"Ctrl+Shift+S", "Ctrl+Q"}, {"Ctrl+Z", "Ctrl+Y"}, {"I", "Shift+I", "Ctrl+,"}};
        for (int i = 0; i < 3; ++i) {
            QMenu* menu = OpenMenu(buttons[i]);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(Shortcuts(menu), keys[i]) << i;
            menu->close();
        }
        QMenu* file = OpenMenu(buttons[0]);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Texts(file).front(), "Save As...") << "the item texts stay";
        file->close();
        EXPECT_EQ(buttons[3]->toolTip(), "Undo (Ctrl+Z)");
        EXPECT_EQ(buttons[4]->toolTip(), "Ctrl+Y, Alt+Backspace")
            << "no text given: the keys alone";
        EXPECT_EQ(buttons[5]->toolTip(), "F2");

        // Where two entries share a key, the first one's command is sent; the modifiers tell
        // keys apart.
        QWidget* widget = PlatformProbe::Widget(window);
        QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Comma, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_I, Qt::ShiftModifier);
        QTest::keyClick(widget, Qt::Key_I);
        QTest::keyClick(widget, Qt::Key_Backspace, Qt::AltModifier);
        QTest::keyClick(widget, Qt::Key_F2);
        const std::vector<UINT> sent = {ID_TOOL_UNDO, ID_TOOL_REDO, ID_PREFERENCES, ID_ZOOM_OUT,
                                        ID_ZOOM_IN,   ID_TOOL_REDO, ID_TOOL_ZOOM};
        EXPECT_TRUE(Eventually([&] { return window.commands.size() >= sent.size(); }));
        EXPECT_EQ(window.commands, sent);
        window.EndDialog(IDOK);
    });
}

TEST(CommandBar, F10OpensTheFirstMenuAndTheArrowsMoveBetweenMenus) {
    CommandWindow window;
    RunModal(window, [&] {
        window.Build();
        const auto openMenu = [] {
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        };
        const auto opensOn = [&](const char* first) {
            return openMenu() && Texts(openMenu()).front() == first;
        };
        QTest::keyClick(PlatformProbe::Widget(window), Qt::Key_F10);
        ASSERT_TRUE(Eventually([&] { return openMenu() != nullptr; }));
        EXPECT_EQ(Texts(openMenu()).front(), "Save As...");
        EXPECT_EQ(openMenu()->activeAction()->text(), "Save As...") << "ready for Enter";

        // Each hop: the key, then the menu that opens, by its first item.
        const std::pair<Qt::Key, const char*> hops[] = {{Qt::Key_Right, "Undo"},
                                                        {Qt::Key_Right, "Zoom In"},
                                                        {Qt::Key_Right, "Save As..."},
                                                        {Qt::Key_Left, "Zoom In"},
                                                        {Qt::Key_Left, "Undo"}};
        for (const auto& hop : hops) {
            QTest::keyClick(openMenu(), hop.first);
            ASSERT_TRUE(Eventually([&] { return opensOn(hop.second); }))
                << (hop.first == Qt::Key_Right ? "right to " : "left to ") << hop.second;
        }
        QTest::keyClick(openMenu(), Qt::Key_Down);
        QTest::keyClick(openMenu(), Qt::Key_Return);
        EXPECT_TRUE(Eventually([&] { return !window.commands.empty(); }));
        EXPECT_EQ(window.commands, std::vector<UINT>{ID_REDO});
        EXPECT_EQ(openMenu(), nullptr);

        QTest::keyClick(PlatformProbe::Widget(window), Qt::Key_F10);
        ASSERT_TRUE(Eventually([&] { return openMenu() != nullptr; }));
        QTest::keyClick(openMenu(), Qt::Key_Escape);
        EXPECT_TRUE(Eventually([&] { return openMenu() == nullptr; }));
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
        for (int index : {0, 1, 2}) {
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
        EXPECT_EQ(
            PlatformProbe::Widget(*bar)->geometry(),
            QRect(0, 2 * kTestPictureHeight, 2 * kTestScreenWidth, 2 * kTestCommandBarHeight));
        const std::vector<QToolButton*> buttons = PlatformProbe::Buttons(*bar);
        ASSERT_EQ(buttons.size(), 6u);
        for (size_t i = 3; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->size(), QSize(46, 44)) << "23 x 22 at scale 2";
            EXPECT_EQ(buttons[i]->iconSize(), QSize(32, 32));
            EXPECT_FALSE(buttons[i]->icon().isNull());
        }
        EXPECT_EQ(buttons[3]->toolTip(), "Undo");
        EXPECT_EQ(buttons[4]->toolTip(), "") << "one text for the first button only";

        // The image shows crisply: every pixel of a 2 x 2 block is the same colour.
        const QImage icon = buttons[3]->icon().pixmap(QSize(32, 32), 1.0).toImage();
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
