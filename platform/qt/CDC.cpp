#include "CDC.h"

#include "CBitmap.h"
#include "CDCPrivate.h"
#include "ColorConversion.h"
#include "GdiObjectData.h"
#include "PlainTextLine.h"
#include "PlatformDebug.h"
#include "RectConversion.h"
#include "ResourceTable.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// Every DC alive, so that deleting an object or reading an image can reach them all.
std::vector<CDC*>& LiveDCs() {
    static std::vector<CDC*> dcs;
    return dcs;
}

// What a fresh memory DC holds before a bitmap of the caller's is selected.
HBITMAP StockBitmap() {
    static BitmapData bitmap = [] {
        BitmapData b;
        b.image = QImage(1, 1, QImage::Format_RGB32);
        b.image.fill(Qt::black);
        b.bitsPerPixel = 1;
        return b;
    }();
    return &bitmap;
}

HFONT StockFont() {
    return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}
HPEN StockPen() {
    return static_cast<HPEN>(GetStockObject(BLACK_PEN));
}

bool CompositionFor(DWORD rop, QPainter::CompositionMode* mode) {
    switch (rop) {
    case SRCCOPY:
        *mode = QPainter::CompositionMode_Source;
        return true;
    case SRCAND:
        *mode = QPainter::RasterOp_SourceAndDestination;
        return true;
    case SRCPAINT:
        *mode = QPainter::RasterOp_SourceOrDestination;
        return true;
    default:
        return false;
    }
}

// Where a rectangle of logical pixels lies in image's own pixels.
QRect InImagePixels(const QImage& image, const QRect& logical) {
    const int scale = int(image.devicePixelRatio());
    return QRect(logical.topLeft() * scale, logical.size() * scale);
}

// The pixels of a one-pixel line along a row or a column, the end point left out. A filled
// rectangle keeps them exact on a surface with several device pixels per pixel, where a
// stroked line would straddle two rows.
bool StraightLineCells(const CPoint& from, const CPoint& to, QRect* cells) {
    const auto span = [](int a, int b) {
        return b > a ? std::pair(a, b - a) : std::pair(b + 1, a - b);
    };
    if (from.y == to.y) {
        const auto [left, length] = span(from.x, to.x);
        *cells = QRect(left, from.y, length, 1);
        return true;
    }
    if (from.x == to.x) {
        const auto [top, length] = span(from.y, to.y);
        *cells = QRect(from.x, top, 1, length);
        return true;
    }
    return false;
}

void Stroke(QPainter* painter, const QPen& pen, const QLine& line) {
    painter->setPen(pen);
    painter->drawLine(line);
}

// A stroke under a clip is rasterised from its clipped ends, which moves pixels along its edges;
// drawn whole into a picture of its own first, it keeps the pixels of an unclipped paint.
void StrokeBesideThenClip(QPainter* painter, const QPen& pen, const QLine& line, qreal ratio) {
    const int reach = pen.width() + 1;
    const QRect bounds =
        QRect(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach);
    QImage beside(bounds.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    beside.setDevicePixelRatio(ratio);
    beside.fill(Qt::transparent);
    QPainter besidePainter(&beside);
    besidePainter.translate(-bounds.topLeft());
    besidePainter.setCompositionMode(QPainter::CompositionMode_Source);
    Stroke(&besidePainter, pen, line);
    besidePainter.end();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver); // the line is opaque
    painter->drawImage(bounds.topLeft(), beside);
}

// Where text lands in its box. A repaint lays out the same few texts again, most of them
// unchanged (and outside a clipped paint, laid out only for this), so the last few are kept.
QRect TextBounds(const QFont& font, const QRect& box, int flags, const QString& text) {
    struct Laid {
        QFont font;
        QRect box;
        int flags = 0;
        QString text;
        QRect bounds;
    };
    // Kept past the end of main: fonts may not be released after the application.
    static auto& laid = *new std::array<Laid, 8>;
    static size_t next = 0;
    for (const Laid& l : laid)
        if (l.flags == flags && l.box == box && l.text == text && l.font == font) return l.bounds;
    Laid& slot = laid[next++ % laid.size()];
    slot = Laid{font, box, flags, text, QFontMetrics(font).boundingRect(box, flags, text)};
    return slot.bounds;
}

// Where one plain line lands in its box, placed as Qt places a single laid-out line.
QRectF PlacedLine(const PlainTextLine& line, const QRect& box, int flags) {
    const QSizeF size(line.Width(), line.Height());
    QPointF topLeft(box.topLeft());
    if (flags & Qt::AlignRight)
        topLeft.rx() += box.width() - size.width();
    else if (flags & Qt::AlignHCenter)
        topLeft.rx() += (box.width() - size.width()) / 2;
    if (flags & Qt::AlignVCenter) topLeft.ry() += (box.height() - size.height()) / 2;
    return QRectF(topLeft, size);
}

int TextFlags(UINT format) {
    int flags = (format & DT_RIGHT)    ? Qt::AlignRight
                : (format & DT_CENTER) ? Qt::AlignHCenter
                                       : Qt::AlignLeft;
    if (!(format & DT_SINGLELINE)) return flags | Qt::AlignTop;
    return flags | Qt::TextSingleLine | ((format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop);
}

} // namespace

CDCPrivate::CDCPrivate() = default;
CDCPrivate::~CDCPrivate() = default;

CDC::CDC() : m_d(std::make_unique<CDCPrivate>()), m_previousWrapper(std::make_unique<CBitmap>()) {
    ResetState();
    LiveDCs().push_back(this);
}

CDC::~CDC() {
    EndPainting();
    auto& dcs = LiveDCs();
    dcs.erase(std::remove(dcs.begin(), dcs.end(), this), dcs.end());
    m_previousWrapper->Detach();
}

void CDC::ResetState() {
    m_bitmap = nullptr;
    m_font = StockFont();
    m_pen = StockPen();
    m_textColor = RGB(0, 0, 0);
    m_bkColor = RGB(255, 255, 255);
    m_bkMode = OPAQUE;
    m_position = CPoint();
    m_selectedWrapper = nullptr;
    m_previousWrapper->Detach();
}

void CDCPrivate::AttachSurface(CDC& dc, QImage* target) {
    dc.m_isMemoryDC = false;
    dc.m_bitmap = nullptr;
    dc.m_selectedWrapper = nullptr;
    SetTarget(dc, target);
}

void CDCPrivate::SetTarget(CDC& dc, QImage* target) {
    if (target == dc.m_d->target) return;
    dc.EndPainting();
    dc.m_d->target = target;
}

QPainter* CDCPrivate::Painter(CDC& dc) {
    CDCPrivate& d = *dc.m_d;
    if (!d.target || d.target->isNull()) return nullptr;
    if (!d.painter) {
        FinishDrawingInto(d.target); // one painter per image at a time
        d.painter = std::make_unique<QPainter>(d.target);
        d.painter->setRenderHint(QPainter::Antialiasing, false);
        d.painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        RestoreClip(dc, d.painter.get());
    }
    return d.painter.get();
}

void CDC::SetPaintClip(const RECT& rect) {
    EndPainting();
    m_clip = rect;
}

bool CDCPrivate::OutsideClip(const CDC& dc, const QRect& logical) {
    return dc.m_clip && !ToQRect(*dc.m_clip).intersects(logical);
}

void CDCPrivate::RestoreClip(const CDC& dc, QPainter* painter) {
    if (dc.m_clip)
        painter->setClipRect(ToQRect(*dc.m_clip));
    else
        painter->setClipping(false);
}

void CDC::EndPainting() {
    m_d->painter.reset();
}

void CDCPrivate::FinishDrawingInto(const QImage* image) {
    for (CDC* dc : LiveDCs())
        if (dc->m_d->target == image) dc->EndPainting();
}

void CDCPrivate::ForgetObjectEverywhere(HGDIOBJ object) {
    for (CDC* dc : LiveDCs()) {
        if (dc->m_bitmap == object) dc->SelectObject(StockBitmap());
        if (dc->m_previousWrapper->GetSafeHandle() == object) dc->m_previousWrapper->Detach();
        if (dc->m_font == object) dc->m_font = StockFont();
        if (dc->m_pen == object) dc->m_pen = StockPen();
    }
}

bool CDCPrivate::IsSelectedAnywhere(HGDIOBJ object) {
    for (const CDC* dc : LiveDCs())
        if (dc->m_bitmap == object || dc->m_font == object || dc->m_pen == object) return true;
    return false;
}

void CDCPrivate::ForgetBitmapWrapper(const CBitmap* wrapper) {
    for (CDC* dc : LiveDCs())
        if (dc->m_selectedWrapper == wrapper) dc->m_selectedWrapper = nullptr;
}

BOOL CDC::CreateCompatibleDC(CDC* other) {
    if (m_isMemoryDC || m_d->target) return FALSE;
    m_isMemoryDC = true;
    if (other) m_clip = other->m_clip;
    SelectObject(StockBitmap());
    return TRUE;
}

BOOL CDC::CreateSharedDC(CDC* other) {
    if (m_isMemoryDC || m_d->target || !other || !other->m_d->target) return FALSE;
    m_clip = other->m_clip;
    m_horizontalResolution = other->m_horizontalResolution;
    CDCPrivate::SetTarget(*this, other->m_d->target);
    return TRUE;
}

BOOL CDC::DeleteDC() {
    const bool had = m_isMemoryDC || m_d->target;
    CDCPrivate::SetTarget(*this, nullptr);
    m_isMemoryDC = false;
    m_clip.reset();
    ResetState();
    return had ? TRUE : FALSE;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
    if (auto* bitmap = dynamic_cast<HBITMAP>(object)) return SelectObject(bitmap);
    if (auto* font = dynamic_cast<HFONT>(object)) return SelectObject(font);
    if (auto* pen = dynamic_cast<HPEN>(object)) return SelectObject(pen);
    return nullptr;
}

HBITMAP CDC::SelectObject(HBITMAP bitmap) {
    PLATFORM_ASSERT(bitmap, "SelectObject: a null bitmap");
    PLATFORM_ASSERT(m_isMemoryDC, "SelectObject: a bitmap into a DC that is no memory DC");
    if (!m_isMemoryDC || !bitmap) return nullptr;
    HBITMAP previous = m_bitmap;
    m_bitmap = bitmap;
    m_selectedWrapper = nullptr;
    CDCPrivate::SetTarget(*this, &Data(bitmap)->image);
    return previous;
}

HFONT CDC::SelectObject(HFONT font) {
    PLATFORM_ASSERT(font, "SelectObject: a null font");
    if (!font) return nullptr;
    return std::exchange(m_font, font);
}

HPEN CDC::SelectObject(HPEN pen) {
    PLATFORM_ASSERT(pen, "SelectObject: a null pen");
    if (!pen) return nullptr;
    return std::exchange(m_pen, pen);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    if (!bitmap) return nullptr;
    CBitmap* previousWrapper = m_selectedWrapper;
    HBITMAP previous = SelectObject(bitmap->GetSafeHandle());
    if (!previous) return nullptr;
    if (bitmap != m_previousWrapper.get()) m_selectedWrapper = bitmap;
    if (previousWrapper && previousWrapper->GetSafeHandle() == previous) return previousWrapper;
    // The previous bitmap was selected by handle: hand back a stand-in that does not own it.
    m_previousWrapper->Detach();
    m_previousWrapper->Attach(previous);
    return m_previousWrapper.get();
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop) {
    return CDCPrivate::Blit(*this, QRect(x, y, width, height), src,
                            QRect(srcX, srcY, width, height), rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY,
                     int srcWidth, int srcHeight, DWORD rop) {
    return CDCPrivate::Blit(*this, QRect(x, y, width, height), src,
                            QRect(srcX, srcY, srcWidth, srcHeight), rop);
}

BOOL CDCPrivate::Blit(CDC& dc, const QRect& to, CDC* src, const QRect& from, DWORD rop) {
    QPainter::CompositionMode mode;
    if (!src || !src->m_d->target || !CompositionFor(rop, &mode) || to.width() < 0 ||
        to.height() < 0 || from.width() < 0 || from.height() < 0)
        return FALSE;
    if (to.isEmpty() || from.isEmpty() || OutsideClip(dc, to)) return TRUE;
    QRect target = to;
    QRect part = from;
    if (dc.m_clip && to.size() == from.size()) { // a plain copy: only the part inside is read
        target = to & ToQRect(*dc.m_clip);
        part = QRect(from.topLeft() + (target.topLeft() - to.topLeft()), target.size());
    }
    QImage ownCopy;
    const QImage* source = src->m_d->target;
    QRect sourceRect = InImagePixels(*source, part);
    if (source == dc.m_d->target) { // overlapping copy within one image: read before writing
        ownCopy = source->copy(sourceRect);
        source = &ownCopy;
        sourceRect = ownCopy.rect();
    } else {
        CDCPrivate::FinishDrawingInto(source);
    }
    // A stretch onto a surface finer than its source is made at the logical size, then enlarged
    // whole: the surface shows the picture of an unscaled one, pixel for pixel.
    QImage stretched;
    if (target.size() != part.size() &&
        dc.m_d->target->devicePixelRatio() > source->devicePixelRatio()) {
        stretched = QImage(target.size(), QImage::Format_RGB32);
        QPainter logical(&stretched);
        logical.setCompositionMode(QPainter::CompositionMode_Source);
        logical.drawImage(stretched.rect(), *source, sourceRect);
        logical.end();
        source = &stretched;
        sourceRect = stretched.rect();
    }
    QPainter* painter = Painter(dc);
    if (!painter) return FALSE;
    painter->setCompositionMode(mode);
    painter->drawImage(target, *source, sourceRect);
    return TRUE;
}

int CDCPrivate::PixelsPerLogical(const CDC& dc) {
    return dc.m_d->target ? std::max(1, int(dc.m_d->target->devicePixelRatio())) : 1;
}

BOOL CDC::TransparentImage(int x, int y, int width, int height, CDC* src, int srcX, int srcY,
                           int srcWidth, int srcHeight, COLORREF transparentKey) {
    if (!src || !src->m_d->target || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return FALSE;
    if (CDCPrivate::OutsideClip(*this, QRect(x, y, width, height))) return TRUE;
    CDCPrivate::FinishDrawingInto(src->m_d->target);
    QImage part =
        src->m_d->target->copy(InImagePixels(*src->m_d->target, {srcX, srcY, srcWidth, srcHeight}))
            .convertToFormat(QImage::Format_ARGB32);
    const QRgb key =
        qRgb(GetRValue(transparentKey), GetGValue(transparentKey), GetBValue(transparentKey));
    part.setAlphaChannel(part.createMaskFromColor(key, Qt::MaskOutColor));
    QPainter* painter = CDCPrivate::Painter(*this);
    if (!painter) return FALSE;
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(QRect(x, y, width, height), part);
    return TRUE;
}

int CDC::DrawText(const WCHAR* text, int count, RECT* rect, UINT format) {
    if (!text || !rect) return 0;
    size_t length = 0;
    while ((count < 0 || length < size_t(count)) && text[length] != u'\0')
        ++length;
    QString string = QString::fromUtf16(text, qsizetype(length));
    string.remove(QLatin1Char('\r'));
    const QRect box = ToQRect(*rect);
    const int flags = TextFlags(format);
    const FontData& font = *Data(m_font);
    const std::optional<PlainTextLine> line = PlainTextLine::Make(font.Raw(), string);
    const QRectF placed = line ? PlacedLine(*line, box, flags) : QRectF();
    const QRect bounds = line ? placed.toAlignedRect() : TextBounds(font.font, box, flags, string);
    if (box.isEmpty() || CDCPrivate::OutsideClip(*this, box)) return bounds.height();
    QPainter* painter = CDCPrivate::Painter(*this);
    if (!painter) return bounds.height();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setClipRect(m_clip ? box & ToQRect(*m_clip) : box);
    if (m_bkMode == OPAQUE) painter->fillRect(bounds, ToQColor(m_bkColor));
    painter->setPen(ToQColor(m_textColor));
    if (line) {
        line->Draw(painter, placed.topLeft()); // in its own raw font
    } else {
        painter->setFont(font.font);
        painter->drawText(box, flags, string);
    }
    CDCPrivate::RestoreClip(*this, painter);
    return bounds.height();
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color) {
    if (CDCPrivate::OutsideClip(*this, ToQRect(rect))) return;
    if (QPainter* painter = CDCPrivate::Painter(*this)) {
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillRect(ToQRect(rect), ToQColor(color));
    }
}

CPoint CDC::MoveTo(int x, int y) {
    return std::exchange(m_position, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y) {
    const CPoint from = std::exchange(m_position, CPoint(x, y));
    QPainter* painter = CDCPrivate::Painter(*this);
    if (!painter) return m_d->target ? FALSE : TRUE;
    if (from == m_position) return TRUE;
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    if (QRect cells; m_pen->width <= 1 && StraightLineCells(from, m_position, &cells)) {
        painter->fillRect(cells, ToQColor(m_pen->color));
        return TRUE;
    }
    QPen pen(ToQColor(m_pen->color));
    pen.setWidth(m_pen->width);
    pen.setCapStyle(Qt::FlatCap); // leaves the end point out
    const QLine line(QPoint(from.x, from.y), QPoint(x, y));
    if (m_clip)
        StrokeBesideThenClip(painter, pen, line, m_d->target->devicePixelRatio());
    else
        Stroke(painter, pen, line);
    return TRUE;
}

int CDC::SetBkMode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_bkMode, mode);
}
int CDC::GetBkMode() const {
    return m_bkMode;
}
COLORREF CDC::SetBkColor(COLORREF color) {
    return std::exchange(m_bkColor, color & 0xFFFFFFu);
}
COLORREF CDC::GetBkColor() const {
    return m_bkColor;
}
COLORREF CDC::SetTextColor(COLORREF color) {
    return std::exchange(m_textColor, color & 0xFFFFFFu);
}
COLORREF CDC::GetTextColor() const {
    return m_textColor;
}
HFONT CDC::GetCurrentFont() const {
    return m_font;
}
HPEN CDC::GetCurrentPen() const {
    return m_pen;
}
HBITMAP CDC::GetCurrentBitmap() const {
    return m_bitmap;
}

int CDC::GetDeviceCaps(int index) const {
    switch (index) {
    case HORZRES:
        return m_horizontalResolution > 0 ? m_horizontalResolution : GetDeviceProfile().screenWidth;
    case VERTRES:
        return GetDeviceProfile().screenHeight;
    default:
        return 0;
    }
}
