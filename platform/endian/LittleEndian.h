#pragma once
// Little-endian fields of the handheld's file formats (bitmaps, icons, waves), read byte by byte:
// they need not be aligned.
#include <cstdint>

inline uint16_t U16(const unsigned char* at) {
    return uint16_t(at[0] | at[1] << 8);
}
inline uint32_t U32(const unsigned char* at) {
    return uint32_t(U16(at)) | uint32_t(U16(at + 2)) << 16;
}
