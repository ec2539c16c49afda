#pragma once
// What the layer keeps behind bitmap, font and icon handles. Every such handle was made here
// as one of these, so the layer may look inside it.
#include "GdiObjects.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRawFont>
#include <optional>

struct BitmapData final : GdiBitmap {
    QImage image;          // Format_RGB32 once loaded or created
    int bitsPerPixel = 32; // depth of the resource it came from
};

struct FontData final : GdiFont {
    LOGFONT logFont{};
    QFont font;

    // Its glyphs for plain lines, found at first use.
    const QRawFont& Raw() const {
        if (!raw) raw = QRawFont::fromFont(font);
        return *raw;
    }

  private:
    mutable std::optional<QRawFont> raw;
};

struct IconData final : GdiIcon {
    QIcon icon;
};

inline BitmapData* Data(HBITMAP bitmap) {
    return static_cast<BitmapData*>(bitmap);
}
inline const BitmapData* Data(const GdiBitmap* bitmap) {
    return static_cast<const BitmapData*>(bitmap);
}
inline const FontData* Data(const GdiFont* font) {
    return static_cast<const FontData*>(font);
}
inline const IconData* Data(const GdiIcon* icon) {
    return static_cast<const IconData*>(icon);
}
