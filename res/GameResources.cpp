#include "GameResources.h"

#include "FivoraVersion.h"
#include "GameLayout.h"
#include "WindowMessages.h"
#include "resource.h"

#include <iterator>

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kGameStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT;
constexpr DWORD kGameExStyle = WS_EX_CAPTIONOKBTN | WS_EX_APPWINDOW;
constexpr const WCHAR* kFont = u"System";

// The game window's picture with its command bar below it. The paint surface is the whole
// screen; the rows below the bar are never shown.
constexpr short kCommandBarHeight = 26;
constexpr PictureLayout kGamePicture = {kScreenWidth, kPictureHeight, kCommandBarHeight};

// ---- Dialog templates ---------------------------------------------------------------------

const DialogItemTemplate kSettingItems[] = {
    {ControlClass::Static, IDC_STATIC, u"Computer Level:", 13, 20, 55, 8, SS_LEFT | WS_GROUP, 0, 0},
    {ControlClass::ComboBox, IDC_LEVEL, u"", 73, 20, 50, 70,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDC_HUMAN_FIRST, u"Human", 17, 46, 38, 10, BS_AUTORADIOBUTTON, 0, 0},
    {ControlClass::Button, IDC_COMPUTER_FIRST, u"Computer", 72, 46, 47, 10, BS_AUTORADIOBUTTON, 0,
     0},
    {ControlClass::Button, IDC_STATIC, u"Who takes the first step:", 12, 35, 110, 25,
     BS_GROUPBOX | WS_GROUP, 0, 0},
    {ControlClass::Button, IDC_SOUND, u"Sound Enable", 12, 70, 110, 10,
     BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0},
};

const DialogItemTemplate kSaveItems[] = {
    {ControlClass::Button, IDOK, u"OK", 70, 60, 45, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDCANCEL, u"Cancel", 15, 60, 45, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::Edit, IDC_NAME, u"", 18, 35, 100, 14, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 0,
     0},
    {ControlClass::Button, IDC_STATIC, u"Please input file name to save", 10, 20, 115, 35,
     BS_GROUPBOX, 0, 0},
};

const DialogItemTemplate kLoadItems[] = {
    {ControlClass::Button, IDOK, u"Load", 95, 80, 35, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDCANCEL, u"Cancel", 7, 80, 38, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::ListBox, IDC_LIST, u"", 7, 15, 125, 65,
     LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDC_DELETE, u"Del", 52, 80, 35, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
};

const DialogItemTemplate kAboutItems[] = {
    {ControlClass::Static, IDC_ABOUT_NAME, u"Talvex Fivora", 5, 75, 120, 8, SS_CENTER | WS_GROUP, 0,
     0},
    {ControlClass::Static, IDC_ABOUT_PLATFORM, u"for Linux", 5, 86, 120, 8, SS_CENTER | WS_GROUP, 0,
     0},
    {ControlClass::Static, IDC_ABOUT_VERSION, u"Version " FIVORA_VERSION_SHORT, 5, 95, 120, 8,
     SS_CENTER | WS_GROUP, 0, 0},
    {ControlClass::Static, IDC_STATIC, u"", 55, 105, 20, 20, SS_ICON, 0, IDI_APP},
};

const DialogTemplate kDialogs[] = {
    // The game window: the caption's button sends OK, so closing asks the quit question.
    {IDD_GAME, kGameStyle, kGameExStyle, 0, 0, 139, 103, u"Fivora", 8, kFont, nullptr, 0, nullptr,
     0, &kGamePicture},
    {IDD_SETTING, kDialogStyle, 0, 0, 0, 137, 166, u"Setting", 8, kFont, kSettingItems,
     int(std::size(kSettingItems)), nullptr, 0, nullptr},
    {IDD_SAVE_GAME, kDialogStyle, 0, 0, 0, 142, 94, u"Save Game", 8, kFont, kSaveItems,
     int(std::size(kSaveItems)), nullptr, 0, nullptr},
    {IDD_LOAD_GAME, kDialogStyle, 0, 0, 0, 142, 97, u"Load Game", 8, kFont, kLoadItems,
     int(std::size(kLoadItems)), nullptr, 0, nullptr},
    {IDD_ABOUT, kDialogStyle, 0, 0, 0, 127, 171, u"About", 8, kFont, kAboutItems,
     int(std::size(kAboutItems)), nullptr, 0, nullptr},
};

// ---- Menu, menu bar, toolbar ----------------------------------------------------------------

const MenuItemTemplate kMainItems[] = {
    {u"About...", ID_ABOUT},         {u"Setting...", ID_SETTING},     {nullptr, 0},
    {u"Save Game...", ID_SAVE_GAME}, {u"Load Game...", ID_LOAD_GAME}, {nullptr, 0},
    {u"Exit Fivora", ID_APP_EXIT},
};
const MenuItemTemplate kActionItems[] = {
    {u"Hint", ID_HINT},
    {u"Back", ID_BACK},
    {u"New Game", ID_NEW_GAME},
};
const MenuPopupTemplate kGamePopups[] = {
    {u"Main", kMainItems, int(std::size(kMainItems))},
    {u"Action", kActionItems, int(std::size(kActionItems))},
};
const MenuTemplate kMenus[] = {{IDR_MENUBAR, kGamePopups, int(std::size(kGamePopups))}};

// Menu-bar data: menu id, button count, then per button: image, command, state, style,
// text string id, 0, submenu index.
constexpr WORD kMenuButtonStyle = TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE;
const WORD kMenuBarWords[] = {
    IDR_MENUBAR, 2, I_IMAGENONE, ID_MENU_MAIN,   TBSTATE_ENABLED, kMenuButtonStyle, IDS_MAIN,
    0,           0, I_IMAGENONE, ID_MENU_ACTION, TBSTATE_ENABLED, kMenuButtonStyle, IDS_ACTION,
    0,           1,
};
const RawDataTemplate kRawData[] = {{IDR_MENUBAR, kMenuBarWords, int(std::size(kMenuBarWords))}};

const UINT kToolbarCommands[] = {ID_TOOL_NEW_GAME, ID_TOOL_BACK, ID_TOOL_HINT};
const ToolbarTemplate kToolbars[] = {
    {IDR_TOOLBAR, 1, 16, 15, kToolbarCommands, int(std::size(kToolbarCommands))}};

// Keys for the commands. New Game, Back and Hint send the toolbar's commands, which repaint at
// once; their menu twins show the same keys.
constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
const AcceleratorEntry kAcceleratorEntries[] = {
    {kCtrl, 'N', ID_TOOL_NEW_GAME}, {kCtrl, 'N', ID_NEW_GAME},         {kCtrl, 'Z', ID_TOOL_BACK},
    {kCtrl, 'Z', ID_BACK},          {FVIRTKEY, VK_BACK, ID_TOOL_BACK}, {FVIRTKEY, VK_BACK, ID_BACK},
    {FVIRTKEY, 'H', ID_TOOL_HINT},  {FVIRTKEY, 'H', ID_HINT},          {kCtrl, 'S', ID_SAVE_GAME},
    {kCtrl, 'O', ID_LOAD_GAME},     {kCtrl, VK_OEM_COMMA, ID_SETTING}, {FVIRTKEY, VK_F1, ID_ABOUT},
    {kCtrl, 'Q', ID_APP_EXIT},
};
const AcceleratorTemplate kAccelerators[] = {
    {IDR_ACCELERATORS, kAcceleratorEntries, int(std::size(kAcceleratorEntries))}};

// ---- Strings --------------------------------------------------------------------------------

const StringResource kStrings[] = {
    {IDS_MAIN, u"Main"},
    {IDS_ACTION, u"Action"},
    {IDS_YOU_WIN, u"Congratulations! You Win!"},
    {IDS_YOU_LOSE, u"Sorry, but You LOSE."},
    {IDS_DRAW, u"The board is full: a draw."},
    {IDS_LOAD_FAILED, u"This saved game cannot be read."},
};

// ---- Pictures, sounds, icon (embedded files) -------------------------------------------------

const BinaryResource kBinaries[] = {
    {BinaryKind::Icon, IDI_APP, ":/res/icons/app.ico"},
    {BinaryKind::Bitmap, IDB_WHITE, ":/res/bitmaps/white.bmp"},           // white stone
    {BinaryKind::Bitmap, IDB_BLACK, ":/res/bitmaps/black.bmp"},           // black stone
    {BinaryKind::Bitmap, IDB_BOARD, ":/res/bitmaps/board.bmp"},           // board with status panel
    {BinaryKind::Bitmap, IDB_WELCOME, ":/res/bitmaps/welcome.bmp"},       // welcome
    {BinaryKind::Bitmap, IDB_LOGO, ":/res/bitmaps/logo.bmp"},             // logo
    {BinaryKind::Bitmap, IDB_HINT, ":/res/bitmaps/hint.bmp"},             // hint marker
    {BinaryKind::Bitmap, IDB_STONE_MASK, ":/res/bitmaps/stone-mask.bmp"}, // stone mask
    {BinaryKind::Bitmap, IDR_TOOLBAR, ":/res/bitmaps/toolbar.bmp"},       // toolbar images
    {BinaryKind::Bitmap, IDB_LAST_MOVE_MASK, ":/res/bitmaps/last-move-mask.bmp"}, // last-move mask
    {BinaryKind::Bitmap, IDB_LAST_MOVE, ":/res/bitmaps/last-move.bmp"}, // last-move marker
    {BinaryKind::Wave, IDW_BACK, ":/res/sounds/back.wav"},              // take back
    {BinaryKind::Wave, IDW_NEW_GAME, ":/res/sounds/new-game.wav"},      // new game
    {BinaryKind::Wave, IDW_CLICK, ":/res/sounds/click.wav"},            // stone click
    {BinaryKind::Wave, IDW_GOODBYE, ":/res/sounds/goodbye.wav"},        // goodbye
};

const ResourceTable kTable = {
    {kScreenWidth, kScreenHeight, kPictureHeight + kCommandBarHeight,
     // A narrow face, so that a clock such as "59:59" fits the status panel's 25-pixel box.
     u"DejaVu Sans Condensed", 10},
    "fivora",
    kDialogs,
    int(std::size(kDialogs)),
    kMenus,
    int(std::size(kMenus)),
    kToolbars,
    int(std::size(kToolbars)),
    kRawData,
    int(std::size(kRawData)),
    kStrings,
    int(std::size(kStrings)),
    kBinaries,
    int(std::size(kBinaries)),
    kAccelerators,
    int(std::size(kAccelerators)),
};

} // namespace

const ResourceTable& GameResources() {
    return kTable;
}
