#pragma once
// Every id of the game's resources and commands, defined here and nowhere else.
#include "PlatformTypes.h"

// Dialog templates
constexpr UINT IDD_GAME = 102;
constexpr UINT IDD_SETTING = 134;
constexpr UINT IDD_SAVE_GAME = 136;
constexpr UINT IDD_LOAD_GAME = 137;
constexpr UINT IDD_ABOUT = 138;

// Icon
constexpr UINT IDI_APP = 128;

// Bitmaps
constexpr UINT IDB_WHITE = 129;
constexpr UINT IDB_BLACK = 130;
constexpr UINT IDB_BOARD = 131; // board with the status panel
constexpr UINT IDB_WELCOME = 132;
constexpr UINT IDB_LOGO = 139;
constexpr UINT IDB_HINT = 140;
constexpr UINT IDB_STONE_MASK = 142;
constexpr UINT IDB_LAST_MOVE_MASK = 150;
constexpr UINT IDB_LAST_MOVE = 151;

// The menu and its menu-bar data share an id; so do the toolbar and its images.
constexpr UINT IDR_MENUBAR = 133;
constexpr UINT IDR_TOOLBAR = 148;
constexpr UINT IDR_ACCELERATORS = 152; // the keyboard's shortcuts for the commands

// Sounds
constexpr UINT IDW_BACK = 143;
constexpr UINT IDW_NEW_GAME = 144;
constexpr UINT IDW_CLICK = 145;
constexpr UINT IDW_GOODBYE = 146;

// Strings
constexpr UINT IDS_MAIN = 32773;
constexpr UINT IDS_ACTION = 32781;
constexpr UINT IDS_YOU_WIN = 32782;
constexpr UINT IDS_YOU_LOSE = 32783;
constexpr UINT IDS_LOAD_FAILED = 32787;
constexpr UINT IDS_DRAW = 32792;

// Controls
constexpr UINT IDC_LEVEL = 1000;
constexpr UINT IDC_HUMAN_FIRST = 1002;
constexpr UINT IDC_COMPUTER_FIRST = 1004;
constexpr UINT IDC_NAME = 1005;
constexpr UINT IDC_LIST = 1006;
constexpr UINT IDC_SOUND = 1007;
constexpr UINT IDC_ABOUT_NAME = 1011;
constexpr UINT IDC_ABOUT_PLATFORM = 1012;
constexpr UINT IDC_ABOUT_VERSION = 1013;
constexpr UINT IDC_DELETE = 1014;

// Commands (the Exit item sends the platform's ID_APP_EXIT)
constexpr UINT ID_NEW_GAME = 32774;
constexpr UINT ID_LOAD_GAME = 32775;
constexpr UINT ID_SAVE_GAME = 32776;
constexpr UINT ID_SETTING = 32777;
constexpr UINT ID_ABOUT = 32778;
constexpr UINT ID_MENU_ACTION = 32779; // the menu-bar buttons
constexpr UINT ID_MENU_MAIN = 32791;
constexpr UINT ID_BACK = 32782;
constexpr UINT ID_HINT = 32783;
constexpr UINT ID_TOOL_NEW_GAME = 32784;
constexpr UINT ID_TOOL_HINT = 32785;
constexpr UINT ID_TOOL_BACK = 32786;
