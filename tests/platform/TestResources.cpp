#include "TestResources.h"

#include "WindowMessages.h"
#include "WindowStyles.h"

#include <cstddef>

namespace {

template <typename T, std::size_t N> constexpr int Count(const T (&)[N]) {
    return int(N);
}

constexpr const WCHAR* kFont = u"System";

// A modal dialog of the items given, in the standard face at 8 points.
constexpr DWORD kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
template <std::size_t N>
constexpr DialogTemplate Modal(UINT id, const WCHAR* caption, short cx, short cy,
                               const DialogItemTemplate (&items)[N],
                               const DialogInitData* init = nullptr, int initCount = 0) {
    return {id, kModalStyle, 0,     0,      0,    cx,        cy,     caption,
            8,  kFont,       items, int(N), init, initCount, nullptr};
}

// ---- Options: a combo box filled at start, two radio groups that WS_GROUP keeps apart, a
// check box; no OK or Cancel, so the frame adds its row.

const DialogItemTemplate kOptionsItems[] = {
    {ControlClass::Static, IDC_STATIC, u"Colour:", 8, 10, 40, 8, SS_LEFT | WS_GROUP, 0, 0},
    {ControlClass::ComboBox, IDC_COLOUR, u"", 52, 8, 70, 60,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDC_STATIC, u"Size", 6, 26, 118, 26, BS_GROUPBOX | WS_GROUP, 0, 0},
    {ControlClass::Button, IDC_SMALL, u"Small", 12, 37, 32, 10, BS_AUTORADIOBUTTON, 0, 0},
    {ControlClass::Button, IDC_MEDIUM, u"Medium", 46, 37, 38, 10, BS_AUTORADIOBUTTON, 0, 0},
    {ControlClass::Button, IDC_LARGE, u"Large", 86, 37, 34, 10, BS_AUTORADIOBUTTON, 0, 0},
    {ControlClass::Button, IDC_STATIC, u"Shape", 6, 56, 118, 26, BS_GROUPBOX | WS_GROUP, 0, 0},
    {ControlClass::Button, IDC_ROUND, u"Round", 12, 67, 40, 10, BS_AUTORADIOBUTTON, 0, 0},
    {ControlClass::Button, IDC_SQUARE, u"Square", 60, 67, 40, 10, BS_AUTORADIOBUTTON, 0, 0},
    {ControlClass::Button, IDC_GRID, u"Show grid", 8, 88, 80, 10,
     BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 0, 0},
};
const WCHAR* const kColours[] = {u"Red", u"Green", u"Blue", u"Grey", u"Black"};
const DialogInitData kOptionsInit[] = {{IDC_COLOUR, kColours, Count(kColours)}};

// ---- Rename: its own OK and Cancel, first in the tab order, above a framed edit.

const DialogItemTemplate kRenameItems[] = {
    {ControlClass::Button, IDOK, u"OK", 28, 50, 44, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDCANCEL, u"Cancel", 80, 50, 44, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDC_STATIC, u"New name", 6, 6, 138, 38, BS_GROUPBOX, 0, 0},
    {ControlClass::Static, IDC_STATIC, u"Name:", 12, 22, 26, 8, SS_LEFT, 0, 0},
    {ControlClass::Edit, IDC_ENTRY, u"", 40, 20, 96, 14, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 0,
     0},
};

// ---- Pick: a sorted list, and OK as "Open" beside a third push button.

const DialogItemTemplate kPickItems[] = {
    {ControlClass::ListBox, IDC_ITEMS, u"", 6, 6, 128, 68,
     LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDOK, u"Open", 6, 80, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDC_REMOVE, u"Remove", 50, 80, 40, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
    {ControlClass::Button, IDCANCEL, u"Cancel", 94, 80, 40, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
};

// ---- Note: the icon above two centred texts; tall enough to paint a scene into.

const DialogItemTemplate kNoteItems[] = {
    {ControlClass::Static, IDC_STATIC, u"", 50, 6, 20, 20, SS_ICON, 0, IDI_APP},
    {ControlClass::Static, IDC_NOTE_TITLE, u"Fixture note", 4, 32, 112, 8, SS_CENTER | WS_GROUP, 0,
     0},
    {ControlClass::Static, IDC_NOTE_BODY, u"Drawn for the tests", 4, 44, 112, 8,
     SS_CENTER | WS_GROUP, 0, 0},
};

// ---- The picture window: its caption's button sends OK; its size is the picture's.

constexpr PictureLayout kPicture = {kTestScreenWidth, kTestPictureHeight, kTestCommandBarHeight};

const DialogTemplate kDialogs[] = {
    {IDD_PICTURE, WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT,
     WS_EX_CAPTIONOKBTN | WS_EX_APPWINDOW, 0, 0, 0, 0, u"Picture", 8, kFont, nullptr, 0, nullptr, 0,
     &kPicture},
    Modal(IDD_OPTIONS, u"Options", 130, 104, kOptionsItems, kOptionsInit, Count(kOptionsInit)),
    Modal(IDD_RENAME, u"Rename", 150, 70, kRenameItems),
    Modal(IDD_PICK, u"Pick", 140, 100, kPickItems),
    Modal(IDD_NOTE, u"Note", 120, 110, kNoteItems),
};

// ---- Three menus on the bar, a toolbar of three buttons, keys for both.

const MenuItemTemplate kFileItems[] = {
    {u"Save As...", ID_SAVE_AS}, {nullptr, 0}, {u"Quit", ID_APP_EXIT}};
const MenuItemTemplate kEditItems[] = {{u"Undo", ID_UNDO}, {u"Redo", ID_REDO}};
const MenuItemTemplate kViewItems[] = {
    {u"Zoom In", ID_ZOOM_IN}, {u"Zoom Out", ID_ZOOM_OUT}, {u"Preferences...", ID_PREFERENCES}};
const MenuPopupTemplate kPopups[] = {
    {u"File", kFileItems, Count(kFileItems)},
    {u"Edit", kEditItems, Count(kEditItems)},
    {u"View", kViewItems, Count(kViewItems)},
};
const MenuTemplate kMenus[] = {{IDR_MENUBAR, kPopups, Count(kPopups)}};

// Menu-bar data: menu id, button count, then per button: image, command, state, style, text
// string id, 0, submenu index.
constexpr WORD kDropDown = TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE;
const WORD kMenuBarWords[] = {
    IDR_MENUBAR, 3, I_IMAGENONE, ID_MENU_FILE, TBSTATE_ENABLED, kDropDown, IDS_FILE,
    0,           0, I_IMAGENONE, ID_MENU_EDIT, TBSTATE_ENABLED, kDropDown, IDS_EDIT,
    0,           1, I_IMAGENONE, ID_MENU_VIEW, TBSTATE_ENABLED, kDropDown, IDS_VIEW,
    0,           2};
const RawDataTemplate kRawData[] = {{IDR_MENUBAR, kMenuBarWords, Count(kMenuBarWords)}};

const UINT kToolCommands[] = {ID_TOOL_UNDO, ID_TOOL_REDO, ID_TOOL_ZOOM};
const ToolbarTemplate kToolbars[] = {{IDR_TOOLBAR, 1, 16, 15, kToolCommands, Count(kToolCommands)}};

// Where two entries share a key the first sends; every entry's key shows beside its command.
// Between them they use each modifier, a letter alone, a named key, a function key and a
// punctuation key.
constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
const AcceleratorEntry kKeys[] = {
    {kCtrl | FSHIFT, 'S', ID_SAVE_AS},
    {kCtrl, 'Q', ID_APP_EXIT},
    {kCtrl, 'Z', ID_TOOL_UNDO},
    {kCtrl, 'Z', ID_UNDO},
    {kCtrl, 'Y', ID_TOOL_REDO},
    {FVIRTKEY | FALT, VK_BACK, ID_TOOL_REDO},
    {kCtrl, 'Y', ID_REDO},
    {FVIRTKEY, 'I', ID_ZOOM_IN},
    {FVIRTKEY | FSHIFT, 'I', ID_ZOOM_OUT},
    {FVIRTKEY, VK_F1 + 1, ID_TOOL_ZOOM}, // F2
    {kCtrl, VK_OEM_COMMA, ID_PREFERENCES},
};
const AcceleratorTemplate kAccelerators[] = {{IDR_ACCELERATORS, kKeys, Count(kKeys)}};

const StringResource kStrings[] = {
    {IDS_FILE, u"File"},
    {IDS_EDIT, u"Edit"},
    {IDS_VIEW, u"View"},
    {IDS_GREETING, u"Hello from the string table!"},
};

// ---- Embedded files, drawn at build time.

const BinaryResource kFiles[] = {
    {BinaryKind::Icon, IDI_APP, ":/fixtures/app.ico"},
    {BinaryKind::Bitmap, IDB_WHITE, ":/fixtures/white.bmp"},
    {BinaryKind::Bitmap, IDB_BLACK, ":/fixtures/black.bmp"},
    {BinaryKind::Bitmap, IDB_BOARD, ":/fixtures/board.bmp"},
    {BinaryKind::Bitmap, IDB_HINT, ":/fixtures/hint.bmp"},
    {BinaryKind::Bitmap, IDB_STONE_MASK, ":/fixtures/stone-mask.bmp"},
    {BinaryKind::Bitmap, IDR_TOOLBAR, ":/fixtures/toolbar.bmp"},
    {BinaryKind::Wave, IDW_BACK, ":/fixtures/back.wav"},
    {BinaryKind::Wave, IDW_NEW_GAME, ":/fixtures/new-game.wav"},
    {BinaryKind::Wave, IDW_CLICK, ":/fixtures/click.wav"},
    {BinaryKind::Wave, IDW_GOODBYE, ":/fixtures/goodbye.wav"},
};

const ResourceTable kTable = {
    {kTestScreenWidth, kTestScreenHeight, kTestPictureHeight + kTestCommandBarHeight,
     // The stock font: a narrow face at 10 pixels, as the handheld's.
     u"DejaVu Sans Condensed", 10},
    "fivora-platform-tests",
    kDialogs,
    Count(kDialogs),
    kMenus,
    Count(kMenus),
    kToolbars,
    Count(kToolbars),
    kRawData,
    Count(kRawData),
    kStrings,
    Count(kStrings),
    kFiles,
    Count(kFiles),
    kAccelerators,
    Count(kAccelerators),
};

} // namespace

const ResourceTable& TestResources() {
    return kTable;
}
