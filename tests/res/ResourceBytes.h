#pragma once
// Reading the embedded resource files the way the tests need them: raw bytes and
// little-endian fields at given offsets.
#include <QByteArray>
#include <QImage>

#include "ResourceTable.h"

class ResourceBytes {
  public:
    // Empty when the table has no such id or its file is not embedded.
    static QByteArray Load(BinaryKind kind, UINT id);
    static QImage LoadBitmap(UINT id); // as Format_RGB32, null when missing

    static quint16 U16(const QByteArray& data, int offset);
    static quint32 U32(const QByteArray& data, int offset);
    static qint32 I32(const QByteArray& data, int offset);
};
