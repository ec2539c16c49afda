#pragma once
// Drawing objects behind the handles the game code holds. Every handle is a pointer to one
// of these; DeleteObject frees it. Only the platform layer looks inside.
#include "PlatformTypes.h"
#include <QFont>
#include <QIcon>
#include <QImage>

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

struct GdiObject {
    virtual ~GdiObject() = default;
};

struct GdiBitmap : GdiObject {
    QImage image;          // Format_RGB32 once loaded or created
    int bitsPerPixel = 32; // depth of the resource it came from
};

struct GdiFont : GdiObject {
    LOGFONT logFont{};
    QFont font;
};

struct GdiPen : GdiObject {
    COLORREF color = 0;
    int width = 1;
};

struct GdiBrush : GdiObject {
    COLORREF color = 0;
};

struct GdiIcon : GdiObject {
    QIcon icon;
};

using HGDIOBJ = GdiObject*;
using HBITMAP = GdiBitmap*;
using HFONT = GdiFont*;
using HPEN = GdiPen*;
using HBRUSH = GdiBrush*;
using HICON = GdiIcon*;
