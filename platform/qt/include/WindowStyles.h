#pragma once
// Style bits of dialog templates and their controls, with their usual values.
#include "PlatformTypes.h"

constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_CHILD = 0x40000000u;
constexpr DWORD WS_VISIBLE = 0x10000000u;
constexpr DWORD WS_CAPTION = 0x00C00000u;
constexpr DWORD WS_BORDER = 0x00800000u;
constexpr DWORD WS_VSCROLL = 0x00200000u;
constexpr DWORD WS_SYSMENU = 0x00080000u;
constexpr DWORD WS_GROUP = 0x00020000u;
constexpr DWORD WS_TABSTOP = 0x00010000u;
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;

constexpr DWORD WS_EX_CAPTIONOKBTN = 0x80000000u; // caption close button sends OK
constexpr DWORD WS_EX_APPWINDOW = 0x00040000u;

constexpr DWORD BS_PUSHBUTTON = 0x0;
constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_GROUPBOX = 0x7;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
constexpr DWORD BS_TYPEMASK = 0xF;

constexpr DWORD ES_AUTOHSCROLL = 0x80;

constexpr DWORD SS_LEFT = 0x0;
constexpr DWORD SS_CENTER = 0x1;
constexpr DWORD SS_ICON = 0x3;
constexpr DWORD SS_TYPEMASK = 0x1F;

constexpr DWORD LBS_NOTIFY = 0x1;
constexpr DWORD LBS_SORT = 0x2;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x100;

constexpr DWORD CBS_DROPDOWNLIST = 0x3;
constexpr DWORD CBS_SORT = 0x100;

// Control classes a template can name.
enum class ControlClass { Button, Edit, Static, ListBox, ComboBox };

// Menu-bar button data.
constexpr WORD I_IMAGENONE = 0xFFFE; // a button without an image
constexpr WORD TBSTATE_ENABLED = 0x4;
constexpr WORD TBSTYLE_DROPDOWN = 0x8;
constexpr WORD TBSTYLE_AUTOSIZE = 0x10;

constexpr UINT IDOK = 1;
constexpr UINT IDCANCEL = 2;
constexpr UINT IDC_STATIC = 0xFFFF; // a control without an id of its own
constexpr UINT ID_APP_EXIT = 0xE141;
