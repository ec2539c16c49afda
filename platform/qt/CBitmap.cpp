#include "CBitmap.h"
#include "CDC.h"
#include "CDCPrivate.h"
#include "GdiPrivate.h"

#include <utility>

CBitmap::~CBitmap() {
    DeleteObject();
    CDCPrivate::ForgetBitmapWrapper(this);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    if (m_handle) return FALSE;
    // As fine as the DC's surface, so that what is drawn there keeps its sharpness when copied.
    m_handle = CreateBitmapOfSize(width, height, dc ? CDCPrivate::PixelsPerLogical(*dc) : 1);
    return m_handle ? TRUE : FALSE;
}

BOOL CBitmap::Attach(HBITMAP bitmap) {
    if (m_handle || !bitmap) return FALSE;
    m_handle = bitmap;
    return TRUE;
}

HBITMAP CBitmap::Detach() {
    return std::exchange(m_handle, nullptr);
}

BOOL CBitmap::DeleteObject() {
    if (!m_handle) return FALSE;
    return ::DeleteObject(Detach());
}

int CBitmap::GetBitmap(BITMAP* out) const {
    return m_handle ? GetObject(m_handle, sizeof(BITMAP), out) : 0;
}
