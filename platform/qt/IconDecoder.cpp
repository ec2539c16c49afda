#include "IconDecoder.h"

#include "LittleEndian.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <cstring>

namespace {

constexpr int kHeaderBytes = 6;
constexpr int kEntryBytes = 16;
constexpr quint32 kInfoHeaderBytes = 40;
constexpr int kMaxEntries = 64;

} // namespace

QIcon IconDecoder::Decode(const QByteArray& file, int largestPixels) {
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    if (file.size() < kHeaderBytes || U16(bytes) != 0 || U16(bytes + 2) != 1) return QIcon();
    const int count = U16(bytes + 4);
    if (count > kMaxEntries || file.size() < kHeaderBytes + count * kEntryBytes) return QIcon();
    QIcon icon;
    for (int i = 0; i < count; ++i) {
        const uchar* entry = bytes + kHeaderBytes + i * kEntryBytes;
        const int width = entry[0] ? entry[0] : 256;
        if (width > largestPixels) continue;
        const QImage image = DecodeFrame(file, U32(entry + 12), U32(entry + 8));
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QImage IconDecoder::DecodeFrame(const QByteArray& file, quint32 offset, quint32 size) {
    if (offset > quint32(file.size()) || size > quint32(file.size()) - offset) return QImage();
    const auto* frame = reinterpret_cast<const uchar*>(file.constData()) + offset;
    static const char kPng[] = "\x89PNG";
    if (size >= 4 && memcmp(frame, kPng, 4) == 0) return QImage::fromData(frame, int(size), "PNG");
    return DecodeDib(frame, size);
}

// A 32-bit device-independent bitmap of twice the frame's height (colour, then a mask that
// 32-bit frames do not need), rows from the bottom up.
QImage IconDecoder::DecodeDib(const uchar* dib, quint32 size) {
    if (size < kInfoHeaderBytes || U32(dib) != kInfoHeaderBytes) return QImage();
    const qint32 width = qint32(U32(dib + 4));
    const qint32 height = qint32(U32(dib + 8)) / 2;
    if (width <= 0 || height <= 0 || width > 256 || height > 256) return QImage();
    if (U16(dib + 14) != 32 || U32(dib + 16) != 0) return QImage(); // 32 bits, uncompressed
    const quint32 rowBytes = quint32(width) * 4;
    if (size - kInfoHeaderBytes < rowBytes * quint32(height)) return QImage();
    QImage image(width, height, QImage::Format_ARGB32);
    for (qint32 y = 0; y < height; ++y)
        memcpy(image.scanLine(height - 1 - y), dib + kInfoHeaderBytes + rowBytes * quint32(y),
               rowBytes);
    return image;
}
