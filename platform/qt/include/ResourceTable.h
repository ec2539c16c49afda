#pragma once
// The application's resources as the layer reads them: dialog templates, menus, toolbars,
// strings and embedded files by id, and the device they were drawn for. The application hands
// its one table in at start; the layer holds no resources of its own.
#include "WindowStyles.h"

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

// A window that shows a fixed picture, scaled by a whole number, with its command bar's place
// below it; it can be resized and keeps the picture centred.
struct PictureLayout {
    short width, height;    // logical pixels
    short commandBarHeight; // logical pixels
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
    const PictureLayout* picture; // nullptr for an ordinary dialog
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

// Shortcut keys for commands. The first entry for a key sends its command; every entry shows
// its key beside its command's menu items and toolbar buttons.
struct AcceleratorEntry {
    BYTE modifiers; // FVIRTKEY with any of FCONTROL, FSHIFT, FALT
    UINT key;       // virtual-key code
    UINT command;
};

struct AcceleratorTemplate {
    UINT id;
    const AcceleratorEntry* entries;
    int entryCount;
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
    const char* path; // Qt resource path of the embedded file, e.g. ":/res/bitmaps/board.bmp"
};

struct StringResource {
    UINT id;
    const WCHAR* text;
};

// The handheld the resources were made for.
struct DeviceProfile {
    short screenWidth, screenHeight; // what the drawing code reads as the screen, in pixels
    short fitHeight;             // rows that must fit on the desktop's screen at the window's scale
    const WCHAR* systemFontFace; // the stock font: face and character height in pixels
    short systemFontPixels;
};

struct ResourceTable {
    DeviceProfile device;
    const char* registryFolder; // the settings file's folder in the user's configuration folder
    const DialogTemplate* dialogs;
    int dialogCount;
    const MenuTemplate* menus;
    int menuCount;
    const ToolbarTemplate* toolbars;
    int toolbarCount;
    const RawDataTemplate* rawData;
    int rawDataCount;
    const StringResource* strings;
    int stringCount;
    const BinaryResource* binaries;
    int binaryCount;
    const AcceleratorTemplate* accelerators;
    int acceleratorCount;
};

// The table every lookup reads, kept by pointer (nullptr: none, every lookup fails).
void SetResourceTable(const ResourceTable* table);
const ResourceTable* GetResourceTable();
// The device of the installed table; all zero without one.
const DeviceProfile& GetDeviceProfile();

// Lookups return nullptr for an unknown id.
const DialogTemplate* FindDialogTemplate(UINT id);
const MenuTemplate* FindMenuTemplate(UINT id);
const ToolbarTemplate* FindToolbarTemplate(UINT id);
const RawDataTemplate* FindRawData(UINT id);
const AcceleratorTemplate* FindAcceleratorTemplate(UINT id);
const BinaryResource* FindBinaryResource(BinaryKind kind, UINT id);
const WCHAR* FindString(UINT id);
