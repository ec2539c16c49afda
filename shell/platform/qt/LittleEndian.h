#pragma once
// Little-endian fields of the handheld's file formats (bitmaps, icons).
#include <QtEndian>

inline quint16 U16(const uchar* at) {
    return qFromLittleEndian<quint16>(at);
}
inline quint32 U32(const uchar* at) {
    return qFromLittleEndian<quint32>(at);
}
