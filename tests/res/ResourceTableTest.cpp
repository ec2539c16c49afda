// The resource table's templates, menus, menu-bar data, toolbar and strings, checked against
// the game's own list of what each id must hold, and the cross-references between them.
#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ResourceBytes.h"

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
    {102, 0x90C00040u, 0x80040000u, 139, 103, u"Fivora", {}, {}, 0},
    {134, kSecondary, 0, 137, 166, u"Setting",
     {{ControlClass::Static, IDC_STATIC, u"Computer Level:", 13, 20, 55, 8, SS_LEFT | WS_GROUP, 0},
      {ControlClass::ComboBox, 1000, u"", 73, 20, 50, 70, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0},
      {ControlClass::Button, 1002, u"Human", 17, 46, 38, 10, BS_AUTORADIOBUTTON, 0},
      {ControlClass::Button, 1004, u"Computer", 72, 46, 47, 10, BS_AUTORADIOBUTTON, 0},
      {ControlClass::Button, IDC_STATIC, u"Who takes the first step:", 12, 35, 110, 25, BS_GROUPBOX | WS_GROUP, 0},
      {ControlClass::Button, 1007, u"Sound Enable", 12, 70, 110, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0}},
     {u"Easy", u"Normal", u"Hard"}, 1000},
    {136, kSecondary, 0, 142, 94, u"Save Game",
     {{ControlClass::Button, IDOK, u"OK", 70, 60, 45, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
      {ControlClass::Button, IDCANCEL, u"Cancel", 15, 60, 45, 14, BS_PUSHBUTTON | WS_TABSTOP, 0},
      {ControlClass::Edit, 1005, u"", 18, 35, 100, 14, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 0},
      {ControlClass::Button, IDC_STATIC, u"Please input file name to save", 10, 20, 115, 35, BS_GROUPBOX, 0}},
     {}, 0},
    {137, kSecondary, 0, 142, 97, u"Load Game",
     {{ControlClass::Button, IDOK, u"Load", 95, 80, 35, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
      {ControlClass::Button, IDCANCEL, u"Cancel", 7, 80, 38, 14, BS_PUSHBUTTON | WS_TABSTOP, 0},
      {ControlClass::ListBox, 1006, u"", 7, 15, 125, 65,
       LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0},
      {ControlClass::Button, 1014, u"Del", 52, 80, 35, 14, BS_PUSHBUTTON | WS_TABSTOP, 0}},
     {}, 0},
    {138, kSecondary, 0, 127, 171, u"About",
     {{ControlClass::Static, 1011, u"Talvex Fivora", 5, 75, 120, 8, SS_CENTER | WS_GROUP, 0},
      {ControlClass::Static, 1012, u"for Pocket PC", 5, 86, 120, 8, SS_CENTER | WS_GROUP, 0},
      {ControlClass::Static, 1013, u"Version 1.1", 5, 95, 120, 8, SS_CENTER | WS_GROUP, 0},
      {ControlClass::Static, IDC_STATIC, u"", 55, 105, 20, 20, SS_ICON, 128}},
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
                         [](const auto& info) { return std::to_string(info.param.id); });

TEST(DialogTemplates, TableHoldsExactlyTheGamesDialogs) {
    std::set<UINT> ids;
    const ResourceTableView all = AllResources();
    for (int i = 0; i < all.dialogCount; ++i)
        ids.insert(all.dialogs[i].id);
    EXPECT_EQ(ids, (std::set<UINT>{102, 134, 136, 137, 138}));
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
    const MenuTemplate* menu = FindMenuTemplate(133);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->popupCount, 2);
    ExpectPopup(menu->popups[0], u"Main",
                {{u"About...", 32778},
                 {u"Setting...", 32777},
                 {nullptr, 0},
                 {u"Save Game...", 32776},
                 {u"Load Game...", 32775},
                 {nullptr, 0},
                 {u"Exit Fivora", 57665}});
    ExpectPopup(menu->popups[1], u"Action",
                {{u"Hint", 32783}, {u"Back", 32782}, {u"New Game", 32774}});
}

TEST(MenuBarData, DescribesTwoDropDownButtonsWhoseTextsResolve) {
    const RawDataTemplate* raw = FindRawData(133);
    ASSERT_NE(raw, nullptr);
    const std::vector<WORD> words(raw->words, raw->words + raw->wordCount);
    EXPECT_EQ(words, (std::vector<WORD>{133, 2,                                 //
                                        0xFFFE, 32791, 4, 0x18, 32773, 0, 0,    //
                                        0xFFFE, 32779, 4, 0x18, 32781, 0, 1})); //
    const MenuTemplate* menu = FindMenuTemplate(133);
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
    const ToolbarTemplate* toolbar = FindToolbarTemplate(148);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->version, 1);
    EXPECT_EQ(toolbar->imageWidth, 16);
    EXPECT_EQ(toolbar->imageHeight, 15);
    const std::vector<UINT> commands(toolbar->commands, toolbar->commands + toolbar->commandCount);
    EXPECT_EQ(commands, (std::vector<UINT>{32784, 32786, 32785}));
    const QImage strip = ResourceBytes::LoadBitmap(148);
    EXPECT_EQ(strip.size(),
              QSize(toolbar->imageWidth * toolbar->commandCount, toolbar->imageHeight));
}

TEST(StringTable, HoldsTheMenuTitlesAndTheGameEndMessages) {
    const struct {
        UINT id;
        const WCHAR* text;
    } strings[] = {{32773, u"Main"},
                   {32781, u"Action"},
                   {32782, u"Congratulations! You Win!"},
                   {32783, u"Sorry, but You LOSE."}};
    for (const auto& s : strings)
        EXPECT_EQ(Text(FindString(s.id)), Text(s.text)) << s.id;
}

TEST(Lookups, UnknownIdsGiveNull) {
    EXPECT_EQ(FindDialogTemplate(999), nullptr);
    EXPECT_EQ(FindMenuTemplate(134), nullptr);
    EXPECT_EQ(FindToolbarTemplate(133), nullptr);
    EXPECT_EQ(FindRawData(148), nullptr);
    EXPECT_EQ(FindString(1), nullptr);
    EXPECT_EQ(FindBinaryResource(BinaryKind::Wave, 131), nullptr) << "ids are per kind";
    EXPECT_EQ(FindBinaryResource(BinaryKind::Bitmap, 128), nullptr);
}

} // namespace
