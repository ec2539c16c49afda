#pragma once
// Drawing objects behind the handles the game code holds. Every handle is a pointer to one
// of these; DeleteObject frees it.
#include "PlatformTypes.h"

struct LOGFONT {
    LONG lfHeight; // negative: character height in pixels
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight; // 400 normal, 700 bold
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[32];
};

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};

// The layer keeps each object's data in its own types (GdiObjectData.h); the code above it
// holds only handles.
struct GdiObject {
    virtual ~GdiObject() = default;
};

struct GdiBitmap : GdiObject {};
struct GdiFont : GdiObject {};
struct GdiIcon : GdiObject {};

struct GdiPen : GdiObject {
    COLORREF color = 0;
    int width = 1;
};

struct GdiBrush : GdiObject {
    COLORREF color = 0;
};

using HGDIOBJ = GdiObject*;
using HBITMAP = GdiBitmap*;
using HFONT = GdiFont*;
using HPEN = GdiPen*;
using HBRUSH = GdiBrush*;
using HICON = GdiIcon*;
