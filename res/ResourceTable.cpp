#include "ResourceTable.h"

#include <iterator>

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr const WCHAR* kFont = u"System";

// ---- Dialog templates ---------------------------------------------------------------------

const DialogItemTemplate kSettingItems[] = {
    {ControlClass::Static, IDC_STATIC, u"Computer Level:", 13, 20, 55, 8, SS_LEFT | WS_GROUP, 0, 0},
    {ControlClass::ComboBox, 1000, u"", 73, 20, 50, 70, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
     0, 0},
    {ControlClass::Button, 1002, u"Human", 17, 46, 38, 10, BS_AUTORADIOBUTTON, 0, 0},
    {ControlClass::Button, 1004, u"Computer", 72, 46, 47, 10, BS_AUTORADIOBUTTON, 0, 0},
    {ControlClass::Button, IDC_STATIC, u"Who takes the first step:", 12, 35, 110, 25,
     BS_GROUPBOX | WS_GROUP, 0, 0},
    {ControlClass::Button, 1007, u"Sound Enable", 12, 70, 110, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0,
     0},
};
const WCHAR* const kLevelNames[] = {u"Easy", u"Normal", u"Hard"};
const DialogInitData kSettingInit[] = {{1000, kLevelNames, 3}};

const DialogItemTemplate kSaveItems[] = {
    {ControlClass::Button, IDOK, u"OK", 70, 60, 45, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDCANCEL, u"Cancel", 15, 60, 45, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::Edit, 1005, u"", 18, 35, 100, 14, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDC_STATIC, u"Please input file name to save", 10, 20, 115, 35,
     BS_GROUPBOX, 0, 0},
};

const DialogItemTemplate kLoadItems[] = {
    {ControlClass::Button, IDOK, u"Load", 95, 80, 35, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDCANCEL, u"Cancel", 7, 80, 38, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::ListBox, 1006, u"", 7, 15, 125, 65,
     LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0, 0},
    {ControlClass::Button, 1014, u"Del", 52, 80, 35, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
};

const DialogItemTemplate kAboutItems[] = {
    {ControlClass::Static, 1011, u"Talvex Fivora", 5, 75, 120, 8, SS_CENTER | WS_GROUP, 0, 0},
    {ControlClass::Static, 1012, u"for Pocket PC", 5, 86, 120, 8, SS_CENTER | WS_GROUP, 0, 0},
    {ControlClass::Static, 1013, u"Version 1.1", 5, 95, 120, 8, SS_CENTER | WS_GROUP, 0, 0},
    {ControlClass::Static, IDC_STATIC, u"", 55, 105, 20, 20, SS_ICON, 0, 128},
};

const DialogTemplate kDialogs[] = {
    // The game window: the caption's button sends OK, so closing asks the quit question.
    {102, 0x90C00040u, 0x80040000u, 0, 0, 139, 103, u"Fivora", 8, kFont, nullptr, 0, nullptr, 0},
    {134, kDialogStyle, 0, 0, 0, 137, 166, u"Setting", 8, kFont, kSettingItems,
     int(std::size(kSettingItems)), kSettingInit, int(std::size(kSettingInit))},
    {136, kDialogStyle, 0, 0, 0, 142, 94, u"Save Game", 8, kFont, kSaveItems,
     int(std::size(kSaveItems)), nullptr, 0},
    {137, kDialogStyle, 0, 0, 0, 142, 97, u"Load Game", 8, kFont, kLoadItems,
     int(std::size(kLoadItems)), nullptr, 0},
    {138, kDialogStyle, 0, 0, 0, 127, 171, u"About", 8, kFont, kAboutItems,
     int(std::size(kAboutItems)), nullptr, 0},
};

// ---- Menu, menu bar, toolbar ----------------------------------------------------------------

const MenuItemTemplate kMainItems[] = {
    {u"About...", 32778},     {u"Setting...", 32777},   {nullptr, 0},
    {u"Save Game...", 32776}, {u"Load Game...", 32775}, {nullptr, 0},
    {u"Exit Fivora", 57665},
};
const MenuItemTemplate kActionItems[] = {
    {u"Hint", 32783},
    {u"Back", 32782},
    {u"New Game", 32774},
};
const MenuPopupTemplate kGamePopups[] = {
    {u"Main", kMainItems, int(std::size(kMainItems))},
    {u"Action", kActionItems, int(std::size(kActionItems))},
};
const MenuTemplate kMenus[] = {{133, kGamePopups, int(std::size(kGamePopups))}};

// Menu-bar data: menu id, button count, then per button: image, command, state, style,
// text string id, 0, submenu index. Image 0xFFFE is "no image"; style 0x18 is drop-down, auto-size.
const WORD kMenuBarWords[] = {
    133,    2,                           //
    0xFFFE, 32791, 4, 0x18, 32773, 0, 0, // "Main"
    0xFFFE, 32779, 4, 0x18, 32781, 0, 1, // "Action"
};
const RawDataTemplate kRawData[] = {{133, kMenuBarWords, int(std::size(kMenuBarWords))}};

const UINT kToolbarCommands[] = {32784, 32786, 32785}; // New Game, Back, Hint
const ToolbarTemplate kToolbars[] = {
    {148, 1, 16, 15, kToolbarCommands, int(std::size(kToolbarCommands))}};

// ---- Strings --------------------------------------------------------------------------------

struct StringEntry {
    UINT id;
    const WCHAR* text;
};
const StringEntry kStrings[] = {
    {32773, u"Main"},
    {32781, u"Action"},
    {32782, u"Congratulations! You Win!"},
    {32783, u"Sorry, but You LOSE."},
};

// ---- Pictures, sounds, icon (embedded files) -------------------------------------------------

const BinaryResource kBinaries[] = {
    {BinaryKind::Icon, 128, ":/res/icons/128.ico"},
    {BinaryKind::Bitmap, 129, ":/res/bitmaps/129.bmp"}, // white stone
    {BinaryKind::Bitmap, 130, ":/res/bitmaps/130.bmp"}, // black stone
    {BinaryKind::Bitmap, 131, ":/res/bitmaps/131.bmp"}, // board with status panel
    {BinaryKind::Bitmap, 132, ":/res/bitmaps/132.bmp"}, // welcome
    {BinaryKind::Bitmap, 139, ":/res/bitmaps/139.bmp"}, // logo
    {BinaryKind::Bitmap, 140, ":/res/bitmaps/140.bmp"}, // hint marker
    {BinaryKind::Bitmap, 142, ":/res/bitmaps/142.bmp"}, // stone mask
    {BinaryKind::Bitmap, 148, ":/res/bitmaps/148.bmp"}, // toolbar images
    {BinaryKind::Bitmap, 150, ":/res/bitmaps/150.bmp"}, // last-move mask
    {BinaryKind::Bitmap, 151, ":/res/bitmaps/151.bmp"}, // last-move marker
    {BinaryKind::Wave, 143, ":/res/sounds/143.wav"},    // take back
    {BinaryKind::Wave, 144, ":/res/sounds/144.wav"},    // new game
    {BinaryKind::Wave, 145, ":/res/sounds/145.wav"},    // stone click
    {BinaryKind::Wave, 146, ":/res/sounds/146.wav"},    // goodbye
};

template <typename T, size_t N> const T* FindById(const T (&table)[N], UINT id) {
    for (const T& entry : table)
        if (entry.id == id) return &entry;
    return nullptr;
}

} // namespace

const DialogTemplate* FindDialogTemplate(UINT id) {
    return FindById(kDialogs, id);
}
const MenuTemplate* FindMenuTemplate(UINT id) {
    return FindById(kMenus, id);
}
const ToolbarTemplate* FindToolbarTemplate(UINT id) {
    return FindById(kToolbars, id);
}
const RawDataTemplate* FindRawData(UINT id) {
    return FindById(kRawData, id);
}

const WCHAR* FindString(UINT id) {
    const StringEntry* entry = FindById(kStrings, id);
    return entry ? entry->text : nullptr;
}

const BinaryResource* FindBinaryResource(BinaryKind kind, UINT id) {
    for (const BinaryResource& entry : kBinaries)
        if (entry.kind == kind && entry.id == id) return &entry;
    return nullptr;
}

ResourceTableView AllResources() {
    return {kDialogs, int(std::size(kDialogs)), kBinaries, int(std::size(kBinaries))};
}
