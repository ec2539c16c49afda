#pragma once
// Drawing objects and their constants: creation, loading from resources, reading, deletion.
// Every handle comes from these functions (or CBitmap); DeleteObject frees it, ignores stock
// objects and handles it does not know, and first takes the object out of any device context
// that still has it selected.
#include "GdiObjects.h"

#include <memory>

// Raster operations
constexpr DWORD SRCCOPY = 0x00CC0020u;
constexpr DWORD SRCAND = 0x008800C6u;
constexpr DWORD SRCPAINT = 0x00EE0086u;

// DrawText formats
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_SINGLELINE = 0x20;

// Background modes
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Pen styles
constexpr int PS_SOLID = 0;

// GetDeviceCaps indices
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;

// Font weights
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

// Stock objects
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_PEN = 7;
constexpr int SYSTEM_FONT = 13;

HBITMAP LoadBitmap(UINT id); // nullptr when the resource is missing or unreadable
HICON LoadIcon(UINT id);     // every size of the icon resource; nullptr when missing
HFONT CreateFontIndirect(const LOGFONT* logFont);
HPEN CreatePen(int style, int width, COLORREF color); // only PS_SOLID; width 0 means 1
HGDIOBJ GetStockObject(int index); // WHITE_BRUSH, BLACK_PEN, SYSTEM_FONT; nullptr otherwise
BOOL DeleteObject(HGDIOBJ object);
// BITMAP for bitmaps, LOGFONT for fonts. Returns the bytes written, or the size needed when
// out is null; 0 when size is too small or the object is of another kind.
int GetObject(HGDIOBJ object, int size, void* out);

// An owned handle: DeleteObject runs when it goes or is reset.
struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <typename Object> using GdiHandle = std::unique_ptr<Object, GdiObjectDeleter>;
