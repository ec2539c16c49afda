#include "ResourceBytes.h"

#include <QFile>
#include <QtEndian>

QByteArray ResourceBytes::Load(BinaryKind kind, UINT id) {
    const BinaryResource* entry = FindBinaryResource(kind, id);
    if (!entry) return {};
    QFile file(QString::fromUtf8(entry->path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QImage ResourceBytes::LoadBitmap(UINT id) {
    QImage image = QImage::fromData(Load(BinaryKind::Bitmap, id), "BMP");
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// Out-of-range reads give 0 so that a truncated file fails its checks instead of crashing.
quint16 ResourceBytes::U16(const QByteArray& data, int offset) {
    if (offset < 0 || offset + 2 > data.size()) return 0;
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 ResourceBytes::U32(const QByteArray& data, int offset) {
    if (offset < 0 || offset + 4 > data.size()) return 0;
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

qint32 ResourceBytes::I32(const QByteArray& data, int offset) {
    return qint32(U32(data, offset));
}
