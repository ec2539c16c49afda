// The resource table's templates, menus, menu-bar data, toolbar and strings, checked against
// the game's own list of what each id must hold, and the cross-references between them.
#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameResources.h"
#include "ResourceBytes.h"
#include "resource.h"

namespace {

// A separator's null text shows as "<null>", distinct from any real text.
std::u16string Text(const WCHAR* s) {
    return s ? std::u16string(s) : std::u16string(u"<null>");
}

std::string Narrow(const std::u16string& s) {
    return std::string(s.begin(), s.end());
}

struct ExpectedItem {
    ControlClass controlClass;
    UINT id;
    const WCHAR* text;
    short x, y, cx, cy;
    DWORD style;
    UINT iconId;
};

struct ExpectedDialog {
    UINT id;
    DWORD style, exStyle;
    short cx, cy;
    const WCHAR* caption;
    std::vector<ExpectedItem> items;
    std::vector<std::u16string> comboStrings; // init data of the one combo box, if any
    UINT comboId;
};

constexpr DWORD kSecondary = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// One row per template, laid out like the template itself.
// clang-format off
const ExpectedDialog kDialogs[] = {
    {IDD_GAME, 0x90C00040u, 0x80040000u, 139, 103, u"Fivora", {}, {}, 0},
    {IDD_SETTING, kSecondary, 0, 137, 166, u"Setting",
     {{ControlClass::Static, IDC_STATIC, u"Computer Level:", 13, 20, 55, 8, SS_LEFT | WS_GROUP, 0},
      {ControlClass::ComboBox, IDC_LEVEL, u"", 73, 20, 50, 70, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0},
      {ControlClass::Button, IDC_HUMAN_FIRST, u"Human", 17, 46, 38, 10, BS_AUTORADIOBUTTON, 0},
      {ControlClass::Button, IDC_COMPUTER_FIRST, u"Computer", 72, 46, 47, 10, BS_AUTORADIOBUTTON, 0},
      {ControlClass::Button, IDC_STATIC, u"Who takes the first step:", 12, 35, 110, 25, BS_GROUPBOX | WS_GROUP, 0},
      {ControlClass::Button, IDC_SOUND, u"Sound Enable", 12, 70, 110, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0}},
     {}, 0}, // the dialog lists the levels itself
    {IDD_SAVE_GAME, kSecondary, 0, 142, 94, u"Save Game",
     {{ControlClass::Button, IDOK, u"OK", 70, 60, 45, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
      {ControlClass::Button, IDCANCEL, u"Cancel", 15, 60, 45, 14, BS_PUSHBUTTON | WS_TABSTOP, 0},
      {ControlClass::Edit, IDC_NAME, u"", 18, 35, 100, 14, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 0},
      {ControlClass::Button, IDC_STATIC, u"Please input file name to save", 10, 20, 115, 35, BS_GROUPBOX, 0}},
     {}, 0},
    {IDD_LOAD_GAME, kSecondary, 0, 142, 97, u"Load Game",
     {{ControlClass::Button, IDOK, u"Load", 95, 80, 35, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
      {ControlClass::Button, IDCANCEL, u"Cancel", 7, 80, 38, 14, BS_PUSHBUTTON | WS_TABSTOP, 0},
      {ControlClass::ListBox, IDC_LIST, u"", 7, 15, 125, 65,
       LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0},
      {ControlClass::Button, IDC_DELETE, u"Del", 52, 80, 35, 14, BS_PUSHBUTTON | WS_TABSTOP, 0}},
     {}, 0},
    {IDD_ABOUT, kSecondary, 0, 127, 171, u"About",
     {{ControlClass::Static, IDC_ABOUT_NAME, u"Talvex Fivora", 5, 75, 120, 8, SS_CENTER | WS_GROUP, 0},
      {ControlClass::Static, IDC_ABOUT_PLATFORM, u"for Linux", 5, 86, 120, 8, SS_CENTER | WS_GROUP, 0},
      {ControlClass::Static, IDC_ABOUT_VERSION, u"Version 1.1", 5, 95, 120, 8, SS_CENTER | WS_GROUP, 0},
      {ControlClass::Static, IDC_STATIC, u"", 55, 105, 20, 20, SS_ICON, IDI_APP}},
     {}, 0},
};
// clang-format on

void PrintTo(const ExpectedDialog& d, std::ostream* os) {
    *os << "dialog " << d.id;
}

class DialogTemplateCase : public testing::TestWithParam<ExpectedDialog> {};

TEST_P(DialogTemplateCase, HoldsItsFrameControlsAndInitData) {
    const ExpectedDialog& want = GetParam();
    const DialogTemplate* got = FindDialogTemplate(want.id);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->style, want.style);
    EXPECT_EQ(got->exStyle, want.exStyle);
    EXPECT_EQ(got->cx, want.cx);
    EXPECT_EQ(got->cy, want.cy);
    EXPECT_EQ(Text(got->caption), Text(want.caption));
    EXPECT_EQ(got->fontPoints, 8);
    EXPECT_EQ(Text(got->fontFace), u"System");

    ASSERT_EQ(got->itemCount, int(want.items.size()));
    for (int i = 0; i < got->itemCount; ++i) {
        const DialogItemTemplate& item = got->items[i];
        const ExpectedItem& w = want.items[size_t(i)];
        SCOPED_TRACE("control " + std::to_string(i + 1) + " " + Narrow(Text(w.text)));
        EXPECT_EQ(item.controlClass, w.controlClass);
        EXPECT_EQ(item.id, w.id);
        EXPECT_EQ(Text(item.text), Text(w.text));
        EXPECT_EQ((std::vector<short>{item.x, item.y, item.cx, item.cy}),
                  (std::vector<short>{w.x, w.y, w.cx, w.cy}));
        EXPECT_EQ(item.style, w.style);
        EXPECT_EQ(item.iconId, w.iconId);
        EXPECT_TRUE(w.iconId == 0 || FindBinaryResource(BinaryKind::Icon, w.iconId))
            << "icon not embedded";
    }

    std::vector<std::u16string> combo;
    for (int i = 0; i < got->initDataCount; ++i) {
        EXPECT_EQ(got->initData[i].controlId, want.comboId);
        for (int s = 0; s < got->initData[i].count; ++s)
            combo.push_back(Text(got->initData[i].strings[s]));
    }
    EXPECT_EQ(combo, want.comboStrings);
}

INSTANTIATE_TEST_SUITE_P(AllIds, DialogTemplateCase, testing::ValuesIn(kDialogs),
                         [](const auto& tested) { return std::to_string(tested.param.id); });

TEST(DialogTemplates, TableHoldsExactlyTheGamesDialogs) {
    std::set<UINT> ids;
    const ResourceTable& all = GameResources();
    for (int i = 0; i < all.dialogCount; ++i)
        ids.insert(all.dialogs[i].id);
    EXPECT_EQ(ids,
              (std::set<UINT>{IDD_GAME, IDD_SETTING, IDD_SAVE_GAME, IDD_LOAD_GAME, IDD_ABOUT}));
}

// ---- Menu, menu bar, toolbar, strings -------------------------------------------------------

struct ExpectedMenuItem {
    const WCHAR* text; // nullptr for a separator
    UINT id;
};

void ExpectPopup(const MenuPopupTemplate& popup, const WCHAR* title,
                 const std::vector<ExpectedMenuItem>& items) {
    SCOPED_TRACE(Narrow(Text(title)));
    EXPECT_EQ(Text(popup.text), Text(title));
    ASSERT_EQ(popup.itemCount, int(items.size()));
    for (int i = 0; i < popup.itemCount; ++i) {
        EXPECT_EQ(Text(popup.items[i].text), Text(items[size_t(i)].text)) << "item " << i;
        EXPECT_EQ(popup.items[i].id, items[size_t(i)].id) << "item " << i;
    }
}

TEST(GameMenu, HasMainAndActionPopupsWithTheirCommands) {
    const MenuTemplate* menu = FindMenuTemplate(IDR_MENUBAR);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->popupCount, 2);
    ExpectPopup(menu->popups[0], u"Main",
                {{u"About...", ID_ABOUT},
                 {u"Setting...", ID_SETTING},
                 {nullptr, 0},
                 {u"Save Game...", ID_SAVE_GAME},
                 {u"Load Game...", ID_LOAD_GAME},
                 {nullptr, 0},
                 {u"Exit Fivora", ID_APP_EXIT}});
    ExpectPopup(menu->popups[1], u"Action",
                {{u"Hint", ID_HINT}, {u"Back", ID_BACK}, {u"New Game", ID_NEW_GAME}});
}

TEST(MenuBarData, DescribesTwoDropDownButtonsWhoseTextsResolve) {
    const RawDataTemplate* raw = FindRawData(IDR_MENUBAR);
    ASSERT_NE(raw, nullptr);
    const std::vector<WORD> words(raw->words, raw->words + raw->wordCount);
    EXPECT_EQ(words, (std::vector<WORD>{IDR_MENUBAR, 2, //
                                        I_IMAGENONE, ID_MENU_MAIN, TBSTATE_ENABLED,
                                        TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, IDS_MAIN, 0, 0, //
                                        I_IMAGENONE, ID_MENU_ACTION, TBSTATE_ENABLED,
                                        TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, IDS_ACTION, 0, 1})); //
    const MenuTemplate* menu = FindMenuTemplate(IDR_MENUBAR);
    ASSERT_NE(menu, nullptr);
    // Each button's text string is the title of the popup it opens.
    for (int button = 0; button < 2 && words.size() == 16; ++button) {
        const size_t at = 2 + 7 * size_t(button);
        const WORD submenu = words[at + 6];
        ASSERT_LT(submenu, menu->popupCount);
        EXPECT_EQ(Text(FindString(words[at + 4])), Text(menu->popups[submenu].text));
    }
}

TEST(ToolbarTemplate, ListsItsCommandsOnePerImageOfItsBitmap) {
    const ToolbarTemplate* toolbar = FindToolbarTemplate(IDR_TOOLBAR);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->version, 1);
    EXPECT_EQ(toolbar->imageWidth, 16);
    EXPECT_EQ(toolbar->imageHeight, 15);
    const std::vector<UINT> commands(toolbar->commands, toolbar->commands + toolbar->commandCount);
    EXPECT_EQ(commands, (std::vector<UINT>{ID_TOOL_NEW_GAME, ID_TOOL_BACK, ID_TOOL_HINT}));
    const QImage strip = ResourceBytes::LoadBitmap(IDR_TOOLBAR);
    EXPECT_EQ(strip.size(),
              QSize(toolbar->imageWidth * toolbar->commandCount, toolbar->imageHeight));
}

TEST(StringTable, HoldsTheMenuTitlesAndTheMessages) {
    const struct {
        UINT id;
        const WCHAR* text;
    } strings[] = {{IDS_MAIN, u"Main"},
                   {IDS_ACTION, u"Action"},
                   {IDS_YOU_WIN, u"Congratulations! You Win!"},
                   {IDS_YOU_LOSE, u"Sorry, but You LOSE."},
                   {IDS_LOAD_FAILED, u"This saved game cannot be read."}};
    for (const auto& s : strings)
        EXPECT_EQ(Text(FindString(s.id)), Text(s.text)) << s.id;
}

TEST(Lookups, UnknownIdsGiveNull) {
    EXPECT_EQ(FindDialogTemplate(999), nullptr);
    EXPECT_EQ(FindMenuTemplate(IDD_SETTING), nullptr);
    EXPECT_EQ(FindToolbarTemplate(IDR_MENUBAR), nullptr);
    EXPECT_EQ(FindRawData(IDR_TOOLBAR), nullptr);
    EXPECT_EQ(FindString(1), nullptr);
    EXPECT_EQ(FindBinaryResource(BinaryKind::Wave, IDB_BOARD), nullptr) << "ids are per kind";
    EXPECT_EQ(FindBinaryResource(BinaryKind::Bitmap, IDI_APP), nullptr);
}

} // namespace
