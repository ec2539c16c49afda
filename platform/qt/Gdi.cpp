#include "Gdi.h"
#include "BmpDecoder.h"
#include "CDC.h"
#include "CDCPrivate.h"
#include "EmbeddedFile.h"
#include "GdiObjectData.h"
#include "GdiPrivate.h"
#include "IconDecoder.h"
#include "PlainTextLine.h"
#include "PlatformDebug.h"
#include "ResourceTable.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kLargestIconPixels = 64; // the largest a window manager shows

// Objects made by this layer and not yet deleted; stock objects are never in it.
std::unordered_set<GdiObject*>& LiveObjects() {
    static std::unordered_set<GdiObject*> live;
    return live;
}

template <typename T> T* Register(T* object) {
    LiveObjects().insert(object);
    return object;
}

QString FaceName(const LOGFONT& lf) {
    const auto* end = std::find(std::begin(lf.lfFaceName), std::end(lf.lfFaceName), u'\0');
    return QString::fromUtf16(lf.lfFaceName, end - std::begin(lf.lfFaceName));
}

// The handheld's faces are not here; they resolve to the system sans face.
QString ResolveFamily(const QString& face) {
    static const char* const kSansAliases[] = {"", "Tahoma", "System", "MS Sans Serif"};
    for (const char* alias : kSansAliases)
        if (face.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Sans Serif");
    return face;
}

QFont FontFromLogFont(const LOGFONT& lf) {
    QFont font(ResolveFamily(FaceName(lf)));
    font.setStyleHint(QFont::SansSerif);
    // Negative: character height; positive: cell height, of which the character is about 80 %.
    const LONG height = lf.lfHeight < 0 ? -lf.lfHeight : (lf.lfHeight * 4 + 2) / 5;
    font.setPixelSize(std::clamp<LONG>(height == 0 ? 12 : height, 1, 1000));
    const LONG weight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    font.setWeight(QFont::Weight(std::clamp<LONG>(weight, 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    font.setKerning(false); // text calls place each glyph at its advance, without pairs
    return font;
}

// The device's own system font, as the application's resources describe it.
LOGFONT DefaultLogFont() {
    const DeviceProfile& device = GetDeviceProfile();
    LOGFONT lf{};
    lf.lfHeight = -device.systemFontPixels;
    lf.lfWeight = FW_NORMAL;
    const WCHAR* face = device.systemFontFace ? device.systemFontFace : u"";
    for (size_t i = 0; face[i] && i + 1 < std::size(lf.lfFaceName); ++i)
        lf.lfFaceName[i] = face[i];
    return lf;
}

FontData* StockFont() {
    static FontData* font = [] {
        auto* f = new FontData;
        f->logFont = DefaultLogFont();
        f->font = FontFromLogFont(f->logFont);
        return f;
    }();
    return font;
}

GdiPen* StockPen() {
    static GdiPen pen;
    return &pen;
}

GdiBrush* StockBrush() {
    static GdiBrush brush = [] {
        GdiBrush b;
        b.color = RGB(255, 255, 255);
        return b;
    }();
    return &brush;
}

// The colour depth a BMP file declares (its pixels are converted to 32 bits on loading).
int BmpBitsPerPixel(const QByteArray& data, const QImage& image) {
    constexpr int kBitCountOffset = 28;
    if (data.size() < kBitCountOffset + 2 || !data.startsWith("BM")) return image.depth();
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const int bits = bytes[kBitCountOffset] | (bytes[kBitCountOffset + 1] << 8);
    return bits > 0 ? bits : image.depth();
}

bool IsStockObject(HGDIOBJ object) {
    return object == StockFont() || object == StockPen() || object == StockBrush();
}

template <typename T> int CopyOut(const T& value, int size, void* out) {
    if (!out) return int(sizeof(T));
    if (size < int(sizeof(T))) return 0;
    std::memcpy(out, &value, sizeof(T));
    return int(sizeof(T));
}

} // namespace

HBITMAP LoadBitmap(UINT id) {
    PLATFORM_ASSERT(FindBinaryResource(BinaryKind::Bitmap, id), "LoadBitmap: no bitmap %u", id);
    const QByteArray data = EmbeddedFile(BinaryKind::Bitmap, id);
    if (data.isEmpty()) return nullptr;
    QImage image = BmpDecoder::Decode(data);
    if (image.isNull() && !image.loadFromData(data, "BMP")) return nullptr; // a rarer kind of BMP
    auto* bitmap = new BitmapData;
    bitmap->bitsPerPixel = BmpBitsPerPixel(data, image);
    bitmap->image = image.convertToFormat(QImage::Format_RGB32);
    return Register(bitmap);
}

HICON LoadIcon(UINT id) {
    PLATFORM_ASSERT(FindBinaryResource(BinaryKind::Icon, id), "LoadIcon: no icon %u", id);
    const QIcon icon = IconDecoder::Decode(EmbeddedFile(BinaryKind::Icon, id), kLargestIconPixels);
    if (icon.isNull()) return nullptr;
    auto* result = new IconData;
    result->icon = icon;
    return Register(result);
}

HFONT CreateFontIndirect(const LOGFONT* logFont) {
    if (!logFont) return nullptr;
    auto* font = new FontData;
    font->logFont = *logFont;
    font->logFont.lfFaceName[std::size(font->logFont.lfFaceName) - 1] = u'\0';
    font->font = FontFromLogFont(font->logFont);
    return Register(font);
}

HPEN CreatePen(int style, int width, COLORREF color) {
    if (style != PS_SOLID || width < 0) return nullptr;
    auto* pen = new GdiPen;
    pen->color = color & 0xFFFFFFu;
    pen->width = std::max(width, 1);
    return Register(pen);
}

HGDIOBJ GetStockObject(int index) {
    switch (index) {
    case WHITE_BRUSH:
        return StockBrush();
    case BLACK_PEN:
        return StockPen();
    case SYSTEM_FONT:
        return StockFont();
    default:
        return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object) {
    PLATFORM_ASSERT(object, "DeleteObject: a null handle");
    if (!object || IsStockObject(object)) return FALSE; // stock objects stay
    PLATFORM_ASSERT(LiveObjects().count(object),
                    "DeleteObject: %p is no live object (deleted twice?)",
                    static_cast<void*>(object));
    PLATFORM_ASSERT(!CDCPrivate::IsSelectedAnywhere(object),
                    "DeleteObject: %p is still selected into a device context",
                    static_cast<void*>(object));
    if (LiveObjects().erase(object) == 0) return FALSE;
    CDCPrivate::ForgetObjectEverywhere(object);
    delete object;
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* out) {
    PLATFORM_ASSERT(object, "GetObject: a null handle");
    if (const auto* bitmap = dynamic_cast<const BitmapData*>(object)) {
        BITMAP info{};
        const QSizeF logical = bitmap->image.deviceIndependentSize();
        info.bmWidth = int(logical.width());
        info.bmHeight = int(logical.height());
        info.bmWidthBytes = (info.bmWidth * bitmap->bitsPerPixel + 15) / 16 * 2;
        info.bmPlanes = 1;
        info.bmBitsPixel = WORD(bitmap->bitsPerPixel);
        return CopyOut(info, size, out);
    }
    if (const auto* font = dynamic_cast<const FontData*>(object))
        return CopyOut(font->logFont, size, out);
    return 0;
}

HBITMAP CreateBitmapOfSize(int width, int height, int pixelsPerLogical) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || pixelsPerLogical < 1 ||
        pixelsPerLogical > 16)
        return nullptr;
    QImage image(width * pixelsPerLogical, height * pixelsPerLogical, QImage::Format_RGB32);
    if (image.isNull()) return nullptr;
    image.setDevicePixelRatio(pixelsPerLogical);
    image.fill(Qt::black);
    auto* bitmap = new BitmapData;
    bitmap->image = std::move(image);
    return Register(bitmap);
}

void WarmLiveFonts() {
    QImage scratch(64, 16, QImage::Format_RGB32);
    QPainter painter(&scratch);
    const QString digits = QStringLiteral("0123456789:");
    std::vector<FontData*> fonts{StockFont()}; // every DC starts with it
    for (GdiObject* object : LiveObjects())
        if (auto* font = dynamic_cast<FontData*>(object)) fonts.push_back(font);
    for (FontData* font : fonts) {
        if (const auto line = PlainTextLine::Make(font->Raw(), digits)) {
            line->Draw(&painter, QPointF(0, 0));
        } else {
            painter.setFont(font->font);
            painter.drawText(scratch.rect(), 0, digits);
        }
    }
}
