#include "EmbeddedFile.h"

#include <QResource>

QByteArray EmbeddedFile(BinaryKind kind, UINT id) {
    const BinaryResource* resource = FindBinaryResource(kind, id);
    if (!resource) return {};
    const QResource file(QString::fromUtf8(resource->path));
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression) return {};
    return QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), file.size());
}
