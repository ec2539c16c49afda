#pragma once
// A device context: drawing state (font, pen, colours, position) and a target image.
// A DC either draws into a window's surface it does not own (the paint DC) or is a memory DC
// whose target is the bitmap selected into it. A DC without a target keeps its state and draws
// nothing.
// A paint DC draws only inside the window's invalid rectangle, and so does a memory DC made
// compatible with it (or with such a memory DC): what it draws reaches the window only through
// that paint. Drawing wholly outside is skipped before any work; a picture kept from one paint to
// the next is drawn in a DC made compatible with the screen (nullptr).
#include "Gdi.h"
#include "PlatformGeometry.h"
#include <memory>
#include <optional>

class CBitmap;
class CDCPrivate;

class CDC {
  public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    BOOL CreateCompatibleDC(CDC* other); // other may be nullptr (the screen)
    // A DC that draws straight into other's target, clipped as other is, with state of its own;
    // FALSE when other draws nowhere. A window's paint DC draws into a surface that reaches the
    // screen in one copy once the paint is over, so a DC made so on it needs no bitmap of its
    // own to keep a half-drawn picture off the screen.
    BOOL CreateSharedDC(CDC* other);
    BOOL DeleteDC();

    // Each returns the previously selected object of the same kind (nullptr on failure).
    HGDIOBJ SelectObject(HGDIOBJ object);
    HBITMAP SelectObject(HBITMAP bitmap); // only into a memory DC
    HFONT SelectObject(HFONT font);
    HPEN SelectObject(HPEN pen);
    CBitmap* SelectObject(CBitmap* bitmap);

    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop);
    // Nearest-neighbour scaling; SRCCOPY, SRCAND and SRCPAINT are exact bitwise operations.
    BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, int srcWidth,
                    int srcHeight, DWORD rop);
    // Pixels of the key colour are left out entirely.
    BOOL TransparentImage(int x, int y, int width, int height, CDC* src, int srcX, int srcY,
                          int srcWidth, int srcHeight, COLORREF transparentKey);
    // count -1: text is terminated; otherwise at most count characters, up to a terminator.
    // Vertical centring applies only with DT_SINGLELINE; the text is clipped to the rectangle.
    // Returns the height of the text drawn.
    int DrawText(const WCHAR* text, int count, RECT* rect, UINT format);
    void FillSolidRect(const RECT& rect, COLORREF color);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y); // the end point is not drawn

    int SetBkMode(int mode);
    int GetBkMode() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    HFONT GetCurrentFont() const;
    HPEN GetCurrentPen() const;
    HBITMAP GetCurrentBitmap() const; // memory DCs only
    // HORZRES: the screen's width, or for a window's paint DC the window's client width.
    int GetDeviceCaps(int index) const;

  protected:
    void SetHorizontalResolution(int pixels) { m_horizontalResolution = pixels; }
    void SetPaintClip(const RECT& rect); // logical pixels of the target

  private:
    friend class CDCPrivate; // the target image and its painter

    void EndPainting();
    void ResetState();

    std::unique_ptr<CDCPrivate> m_d;
    bool m_isMemoryDC = false;
    HBITMAP m_bitmap = nullptr;
    HFONT m_font = nullptr;
    HPEN m_pen = nullptr;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = 0;
    int m_bkMode = 0;
    CPoint m_position;
    std::optional<RECT> m_clip;                 // none: the whole target
    int m_horizontalResolution = 0;             // 0: the screen's
    CBitmap* m_selectedWrapper = nullptr;       // the CBitmap last selected, if still selected
    std::unique_ptr<CBitmap> m_previousWrapper; // stands in for a bitmap selected by handle
};
