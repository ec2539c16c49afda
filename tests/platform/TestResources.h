#pragma once
// The platform tests' own resources: a picture window with a command bar, four small dialogs
// that between them hold every kind of control, a three-menu bar with a toolbar and keys, a few
// strings, and the pictures, icon and waves that fixtures/make_fixtures.py draws. Each piece is
// shaped for the tests that read it; none is any application's.
#include "ResourceTable.h"

// The picture window, and dialogs: Options has no OK / Cancel of its own and two radio groups;
// Rename has its own OK and Cancel around an edit; Pick has an OK labelled otherwise, a third
// push button and a list; Note has centred texts and the icon.
constexpr UINT IDD_PICTURE = 201;
constexpr UINT IDD_OPTIONS = 202;
constexpr UINT IDD_RENAME = 203;
constexpr UINT IDD_PICK = 204;
constexpr UINT IDD_NOTE = 205;

// Icon and bitmaps; the toolbar and its images share an id, as do the menu and its bar data.
constexpr UINT IDI_APP = 300;
constexpr UINT IDB_WHITE = 301;
constexpr UINT IDB_BLACK = 302;
constexpr UINT IDB_BOARD = 303;
constexpr UINT IDB_HINT = 304;
constexpr UINT IDB_STONE_MASK = 305;
constexpr UINT IDR_TOOLBAR = 306;
constexpr UINT IDR_MENUBAR = 307;
constexpr UINT IDR_ACCELERATORS = 308;

// Sounds: a run of ids, IDW_BACK to IDW_GOODBYE.
constexpr UINT IDW_BACK = 400;
constexpr UINT IDW_NEW_GAME = 401;
constexpr UINT IDW_CLICK = 402;
constexpr UINT IDW_GOODBYE = 403;

// Strings: the menu buttons' texts and a message.
constexpr UINT IDS_FILE = 501;
constexpr UINT IDS_EDIT = 502;
constexpr UINT IDS_VIEW = 503;
constexpr UINT IDS_GREETING = 504;

// Controls, by dialog.
constexpr UINT IDC_COLOUR = 1100;
constexpr UINT IDC_SMALL = 1101;
constexpr UINT IDC_MEDIUM = 1102;
constexpr UINT IDC_LARGE = 1103;
constexpr UINT IDC_ROUND = 1104;
constexpr UINT IDC_SQUARE = 1105;
constexpr UINT IDC_GRID = 1106;
constexpr UINT IDC_ENTRY = 1110;
constexpr UINT IDC_ITEMS = 1120;
constexpr UINT IDC_REMOVE = 1121;
constexpr UINT IDC_NOTE_TITLE = 1130;
constexpr UINT IDC_NOTE_BODY = 1131;

// Commands: the menus' (their Quit item sends the platform's ID_APP_EXIT), then the toolbar's.
constexpr UINT ID_SAVE_AS = 33001;
constexpr UINT ID_UNDO = 33002;
constexpr UINT ID_REDO = 33003;
constexpr UINT ID_ZOOM_IN = 33004;
constexpr UINT ID_ZOOM_OUT = 33005;
constexpr UINT ID_PREFERENCES = 33006;
constexpr UINT ID_MENU_FILE = 33010;
constexpr UINT ID_MENU_EDIT = 33011;
constexpr UINT ID_MENU_VIEW = 33012;
constexpr UINT ID_TOOL_UNDO = 33020;
constexpr UINT ID_TOOL_REDO = 33021;
constexpr UINT ID_TOOL_ZOOM = 33022;

// The handheld's screen, and the picture window's picture with its command bar below it: sizes
// of their own, so that a layer which took an application's numbers for granted shows it.
constexpr short kTestScreenWidth = 240;
constexpr short kTestScreenHeight = 320;
constexpr short kTestPictureHeight = 250;
constexpr short kTestCommandBarHeight = 30;

const ResourceTable& TestResources();
