// Bitmaps read straight from BMP bytes: the same pixels as Qt's own BMP reader for 1, 4, 8 and
// 24 bits, and nothing read from bad files.
#include "BmpDecoder.h"
#include "ResourceTable.h"
#include "TestResources.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray BitmapFile(UINT id) {
    QFile file(QString::fromUtf8(FindBinaryResource(BinaryKind::Bitmap, id)->path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << id;
    return file.readAll();
}

QImage QtDecode(const QByteArray& file) {
    return QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32);
}

// A BMP file of the given depth made by Qt, from a picture with every kind of pixel in it.
QByteArray QtWritten(QImage::Format format) {
    QImage picture(37, 5, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7, y * 50, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(format, Qt::ThresholdDither).save(&buffer, "BMP");
    return bytes;
}

TEST(BmpDecoderTest, TheSamePixelsAsQtsReader) {
    for (UINT id : {IDB_WHITE, IDB_BLACK, IDB_BOARD, IDB_HINT, IDB_STONE_MASK, IDR_TOOLBAR}) {
        SCOPED_TRACE(id);
        const QByteArray file = BitmapFile(id);
        EXPECT_EQ(QtDecode(file), BmpDecoder::Decode(file));
    }
    for (QImage::Format format : {QImage::Format_Mono, QImage::Format_RGB32}) {
        SCOPED_TRACE(int(format));
        const QByteArray file = QtWritten(format);
        EXPECT_EQ(QtDecode(file), BmpDecoder::Decode(file));
    }
}

QByteArray WithField(QByteArray file, int offset, quint32 value, int bytes) {
    if (bytes == 2)
        qToLittleEndian<quint16>(quint16(value), file.data() + offset);
    else
        qToLittleEndian<quint32>(value, file.data() + offset);
    return file;
}

TEST(BmpDecoderTest, BadOrRareFilesGiveNoPicture) {
    const QByteArray eight = BitmapFile(IDB_HINT);
    const QByteArray four = BitmapFile(IDR_TOOLBAR);
    struct Case {
        const char* what;
        QByteArray file;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"headers cut", eight.left(40)},
        {"not a BMP", WithField(eight, 0, 'X', 2)},
        {"core header", WithField(eight, 14, 12, 4)},
        {"run-length compressed", WithField(eight, 30, 1, 4)},
        {"16 bits", WithField(eight, 28, 16, 2)},
        {"two planes", WithField(eight, 26, 2, 2)},
        {"no width", WithField(eight, 18, 0, 4)},
        {"no height", WithField(eight, 22, 0, 4)},
        {"huge", WithField(eight, 18, 1000000, 4)},
        {"pixels past the end", WithField(eight, 10, 0xFFFFFFF0u, 4)},
        {"pixels cut", eight.left(eight.size() - 1)},
        {"palette cut", eight.left(54 + 100)},
        {"index past a short palette", WithField(four, 46, 1, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(BmpDecoder::Decode(c.file).isNull());
    }
}

} // namespace
