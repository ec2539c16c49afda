#pragma once
// Window messages, notification codes and results that the game sends and reads.
#include "PlatformTypes.h"

constexpr UINT WM_SETICON = 0x80;
constexpr UINT WM_USER = 0x400;
constexpr UINT WM_APP = 0x8000; // WM_APP .. 0xBFFF: the program's own posted messages

constexpr UINT EM_LIMITTEXT = 0xC5;

constexpr UINT BM_GETCHECK = 0xF0;
constexpr UINT BM_SETCHECK = 0xF1;
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;

constexpr UINT CB_ADDSTRING = 0x143;
constexpr UINT CB_GETCOUNT = 0x146;
constexpr UINT CB_GETCURSEL = 0x147;
constexpr UINT CB_SETCURSEL = 0x14E;
constexpr LRESULT CB_ERR = -1;

constexpr UINT LB_ADDSTRING = 0x180;
constexpr UINT LB_DELETESTRING = 0x182;
constexpr UINT LB_RESETCONTENT = 0x184;
constexpr UINT LB_SETCURSEL = 0x186;
constexpr UINT LB_GETCURSEL = 0x188;
constexpr UINT LB_GETTEXT = 0x189;
constexpr UINT LB_GETTEXTLEN = 0x18A;
constexpr UINT LB_GETCOUNT = 0x18B;
constexpr LRESULT LB_ERR = -1;

constexpr UINT TB_SETTOOLTIPS = WM_USER + 81;

// Notification codes that reach a message map.
constexpr UINT BN_CLICKED = 0;
constexpr UINT EN_SETFOCUS = 0x100;
constexpr UINT EN_KILLFOCUS = 0x200;

// Kinds of control handed to the control-colour handler.
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_STATIC = 6;

// Mouse key state of a button-down event.
constexpr UINT MK_LBUTTON = 0x1;

// Virtual-key codes of a key-down event; letters and digits are their upper-case ASCII codes.
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_F1 = 0x70; // VK_F1 + n is function key n + 1, up to F12
constexpr UINT VK_F10 = 0x79;
constexpr UINT VK_F12 = 0x7B;
constexpr UINT VK_OEM_COMMA = 0xBC;

// Modifiers of an accelerator (the key is always a virtual-key code).
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// Icon slots of a window.
constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

// Message box styles and answers.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
