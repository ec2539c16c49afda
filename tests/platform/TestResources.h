#pragma once
// The platform tests' own resources: a game-like window, four small dialogs, a menu bar,
// toolbar and keys, strings, and pictures, icon and waves drawn by fixtures/make_fixtures.py.
// The ids are this tree's; nothing here comes from the game.
#include "ResourceTable.h"

// Dialog templates
constexpr UINT IDD_GAME = 201;
constexpr UINT IDD_SETTING = 202;
constexpr UINT IDD_SAVE_GAME = 203;
constexpr UINT IDD_LOAD_GAME = 204;
constexpr UINT IDD_ABOUT = 205;

// Icon, bitmaps; the toolbar and its images share an id, as do the menu and its bar data
constexpr UINT IDI_APP = 300;
constexpr UINT IDB_WHITE = 301;
constexpr UINT IDB_BLACK = 302;
constexpr UINT IDB_BOARD = 303;
constexpr UINT IDB_HINT = 304;
constexpr UINT IDB_STONE_MASK = 305;
constexpr UINT IDR_TOOLBAR = 306;
constexpr UINT IDR_MENUBAR = 307;
constexpr UINT IDR_ACCELERATORS = 308;

// Sounds, a run of ids
constexpr UINT IDW_BACK = 400;
constexpr UINT IDW_NEW_GAME = 401;
constexpr UINT IDW_CLICK = 402;
constexpr UINT IDW_GOODBYE = 403;

// Strings
constexpr UINT IDS_MAIN = 501;
constexpr UINT IDS_ACTION = 502;
constexpr UINT IDS_YOU_WIN = 503;

// Controls
constexpr UINT IDC_LEVEL = 1100;
constexpr UINT IDC_HUMAN_FIRST = 1101;
constexpr UINT IDC_COMPUTER_FIRST = 1102;
constexpr UINT IDC_NAME = 1103;
constexpr UINT IDC_LIST = 1104;
constexpr UINT IDC_SOUND = 1105;
constexpr UINT IDC_ABOUT_NAME = 1106;
constexpr UINT IDC_ABOUT_PLATFORM = 1107;
constexpr UINT IDC_DELETE = 1108;

// Commands
constexpr UINT ID_NEW_GAME = 33001;
constexpr UINT ID_LOAD_GAME = 33002;
constexpr UINT ID_SAVE_GAME = 33003;
constexpr UINT ID_SETTING = 33004;
constexpr UINT ID_ABOUT = 33005;
constexpr UINT ID_MENU_MAIN = 33006;
constexpr UINT ID_MENU_ACTION = 33007;
constexpr UINT ID_BACK = 33008;
constexpr UINT ID_HINT = 33009;
constexpr UINT ID_TOOL_NEW_GAME = 33010;
constexpr UINT ID_TOOL_BACK = 33011;
constexpr UINT ID_TOOL_HINT = 33012;

// The picture of the game-like window: a handheld's screen less the command bar below it.
constexpr short kTestScreenWidth = 240;
constexpr short kTestScreenHeight = 320;
constexpr short kTestPictureHeight = 272;

const ResourceTable& TestResources();
