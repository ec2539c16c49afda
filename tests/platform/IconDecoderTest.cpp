// Window icons read straight from ICO bytes: the same pixels as Qt's own ICO reader, only the
// sizes asked for, and nothing read from bad files.
#include "IconDecoder.h"
#include "ResourceTable.h"
#include "TestResources.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Feeds the app's real ICO file to the icon decoder, whole in one test and damaged in the other.
// The first test decodes with a limit of 64 and compares the result, frame by frame, with what
// Qt's ICO reader makes of the same bytes. The second cuts the file short or has a helper
// overwrite one header field in a fresh copy, and expects a null icon.
QByteArray AppIconFile() {
    QFile file(QString::fromUtf8(FindBinaryResource(BinaryKind::Icon, IDI_APP)->path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(IconDecoderTest, TheSmallFramesOnlyWithQtsOwnPixels) {
    const QByteArray file = AppIconFile();
    const QIcon icon = IconDecoder::Decode(file, 64);
    QList<int> widths;
    for (const QSize& size : icon.availableSizes())
        widths.push_back(size.width());
    // The whole list is compared, so a missing size, an extra frame above 64 or a different order
    // would fail.
    EXPECT_EQ((QList<int>{16, 24, 32, 48, 64}), widths);

    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "ico");
    // jumpToImage returns false past the last frame, which ends the loop.
    for (int i = 0; reader.jumpToImage(i); ++i) {
        // Both sides are converted to one format because QImage equality also depends on the
        // format.
        const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (expected.width() > 64) continue;
        SCOPED_TRACE(expected.width());
        EXPECT_EQ(expected,
                  icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

// The app icon with one little-endian field of its first frame changed.
QByteArray WithField(int offset, quint32 value, int bytes) {
    QByteArray file = AppIconFile();
    if (bytes == 2)
        qToLittleEndian<quint16>(quint16(value), file.data() + offset);
    else
        qToLittleEndian<quint32>(value, file.data() + offset);
    return file;
}

TEST(IconDecoderTest, BadFilesGiveNoFrameAndAreNeverReadOutOfBounds) {
    const QByteArray good = AppIconFile();
    // An ICO file starts with a 6-byte header and 16-byte directory entries, whose data offset
    // lies 12 bytes in.
    const int dib = int(qFromLittleEndian<quint32>(good.constData() + 6 + 12)); // first frame
    struct Case {
        const char* what;
        QByteArray file;
        int largest;
    };
    // A limit of 16 admits just the 16-pixel first frame, so damaging that one must leave nothing;
    // with 64 the larger frames would still decode. The cut file keeps 6 + 16 * 7 = 118 bytes,
    // seven entries, while its count claims 60.
    const Case cases[] = {
        {"empty", QByteArray(), 64},
        {"header only", good.left(6), 64},
        {"not an icon", WithField(2, 2, 2), 64},
        {"more entries than the file holds", WithField(4, 60, 2).left(6 + 16 * 7), 64},
        {"frame past the end", WithField(6 + 12, quint32(good.size()), 4), 16},
        {"frame longer than the file", WithField(6 + 8, 0xFFFFFFF0u, 4), 16},
        {"unknown header size", WithField(dib, 12, 4), 16},
        {"24-bit pixels", WithField(dib + 14, 24, 2), 16},
        {"compressed", WithField(dib + 16, 3, 4), 16},
        {"negative height", WithField(dib + 8, 0xFFFFFFE0u, 4), 16},
        {"huge width", WithField(dib + 4, 100000, 4), 16},
        {"cut pixels", good.left(dib + 40 + 100), 16},
        {"no frame small enough", good, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(IconDecoder::Decode(c.file, c.largest).isNull());
    }
}

} // namespace
