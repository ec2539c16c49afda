#pragma once
// Owns one bitmap handle; the bitmap is deleted with it.
#include "Gdi.h"

class CDC;

class CBitmap {
  public:
    CBitmap() = default;
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height); // black, 32 bits per pixel
    BOOL Attach(HBITMAP bitmap); // takes ownership; FALSE when one is held already
    HBITMAP Detach();            // gives up ownership
    BOOL DeleteObject();
    HBITMAP GetSafeHandle() const { return m_handle; }
    operator HBITMAP() const { return m_handle; }
    int GetBitmap(BITMAP* out) const;

  private:
    HBITMAP m_handle = nullptr;
};
