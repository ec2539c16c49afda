/*
 * Checks a BMP in two stages and copies its pixels into a new QImage. Decode reads the fixed
 * headers at their byte offsets, refuses layouts it does not handle and settles the palette size;
 * DecodePixels then compares the palette and pixel ranges with the file size before it reads
 * either. A failure at either stage gives a null image, not a partly filled one.
 */
#include "BmpDecoder.h"

#include "LittleEndian.h"

#include <QByteArray>
#include <cstdlib>

namespace {

constexpr qsizetype kFileHeaderBytes = 14;
constexpr quint32 kInfoHeaderBytes = 40;
constexpr qint32 kMaxSide = 4096;

} // namespace

struct BmpDecoder::Header {
    quint32 pixelsOffset;
    qint32 width;
    qint32 height; // negative: rows from the top down
    int bits;
    quint32 paletteSize;
};

QImage BmpDecoder::Decode(const QByteArray& file) {
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    const qsizetype size = file.size();
    if (size < kFileHeaderBytes + qsizetype(kInfoHeaderBytes) || bytes[0] != 'B' || bytes[1] != 'M')
        return QImage();
    const uchar* info = bytes + kFileHeaderBytes;
    if (U32(info) != kInfoHeaderBytes || U16(info + 12) != 1 || U32(info + 16) != 0)
        return QImage();
    Header header{U32(bytes + 10), qint32(U32(info + 4)), qint32(U32(info + 8)), U16(info + 14),
                  U32(info + 32)};
    if (header.bits != 1 && header.bits != 4 && header.bits != 8 && header.bits != 24 &&
        header.bits != 32)
        return QImage();
    // Zero stands for a full table, and a larger count is cut to what an index can address: at 4
    // bits, both 0 and 300 become 16.
    if (header.bits <= 8 && (header.paletteSize == 0 || header.paletteSize > (1u << header.bits)))
        header.paletteSize = 1u << header.bits;
    if (header.width <= 0 || header.width > kMaxSide || header.height == 0 ||
        std::abs(header.height) > kMaxSide)
        return QImage();
    return DecodePixels(bytes, size, header);
}

QImage BmpDecoder::DecodePixels(const uchar* file, qsizetype size, const Header& header) {
    const qint32 height = std::abs(header.height);
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, which take 4 words
    // or 16 bytes.
    const qsizetype rowBytes = ((qsizetype(header.width) * header.bits + 31) / 32) * 4;
    const qsizetype palette = kFileHeaderBytes + kInfoHeaderBytes;
    if (header.bits <= 8 && palette + qsizetype(header.paletteSize) * 4 > size) return QImage();
    // The offset is compared first, so the subtraction cannot go below zero.
    if (header.pixelsOffset > quint64(size) || size - header.pixelsOffset < rowBytes * height)
        return QImage();
    QImage image(header.width, height, QImage::Format_RGB32);
    for (qint32 y = 0; y < height; ++y) {
        const uchar* row = file + header.pixelsOffset + rowBytes * y;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(header.height > 0 ? height - 1 - y : y));
        for (qint32 x = 0; x < header.width; ++x) {
            const uchar* bgr;
            if (header.bits <= 8) {
                const int bit = x * header.bits;
                // The leftmost pixel is in the highest bits: at 4 bits, x = 3 gives bit 12, so
                // byte 1 with a shift of 0.
                const int index =
                    (row[bit / 8] >> (8 - header.bits - bit % 8)) & ((1 << header.bits) - 1);
                // An index past a shortened palette would pick up bytes that are no colours.
                if (quint32(index) >= header.paletteSize) return QImage();
                bgr = file + palette + index * 4;
            } else {
                bgr = row + x * (header.bits / 8);
            }
            out[x] = qRgb(bgr[2], bgr[1], bgr[0]);
        }
    }
    return image;
}
