#pragma once
// The one table of the game's resources: every id maps to its data here.
#include "../shell/WindowStyles.h"

struct DialogItemTemplate {
    ControlClass controlClass;
    UINT id;            // IDC_STATIC when the control has none
    const WCHAR* text;  // caption; empty for edits, lists and combos
    short x, y, cx, cy; // dialog units
    DWORD style;        // without WS_CHILD | WS_VISIBLE, which every control has
    DWORD exStyle;
    UINT iconId; // SS_ICON statics: the icon resource shown; 0 otherwise
};

struct DialogInitData { // strings sent to a combo box when the dialog starts
    UINT controlId;
    const WCHAR* const* strings;
    int count;
};

struct DialogTemplate {
    UINT id;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy; // dialog units
    const WCHAR* caption;
    short fontPoints;
    const WCHAR* fontFace;
    const DialogItemTemplate* items;
    int itemCount;
    const DialogInitData* initData; // nullptr when the template has none
    int initDataCount;
};

struct MenuItemTemplate {
    const WCHAR* text; // nullptr for a separator
    UINT id;           // 0 for a separator
};

struct MenuPopupTemplate {
    const WCHAR* text;
    const MenuItemTemplate* items;
    int itemCount;
};

struct MenuTemplate {
    UINT id;
    const MenuPopupTemplate* popups;
    int popupCount;
};

struct ToolbarTemplate {
    UINT id;
    WORD version;
    WORD imageWidth, imageHeight;
    const UINT* commands; // one per image of the bitmap with the same id, in order
    int commandCount;
};

struct RawDataTemplate { // RCDATA: 16-bit words
    UINT id;
    const WORD* words;
    int wordCount;
};

enum class BinaryKind { Bitmap, Wave, Icon };

struct BinaryResource {
    BinaryKind kind;
    UINT id;
    const char* path; // Qt resource path of the embedded file, e.g. ":/res/bitmaps/131.bmp"
};

// Lookups return nullptr for an unknown id.
const DialogTemplate* FindDialogTemplate(UINT id);
const MenuTemplate* FindMenuTemplate(UINT id);
const ToolbarTemplate* FindToolbarTemplate(UINT id);
const RawDataTemplate* FindRawData(UINT id);
const BinaryResource* FindBinaryResource(BinaryKind kind, UINT id);
const WCHAR* FindString(UINT id);

// Everything in the table, for tests that walk all ids.
struct ResourceTableView {
    const DialogTemplate* dialogs;
    int dialogCount;
    const BinaryResource* binaries;
    int binaryCount;
};
ResourceTableView AllResources();
