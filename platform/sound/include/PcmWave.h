#pragma once
// A wave's samples where they lie in its file: 16-bit little-endian PCM, frames of one or two
// interleaved channels. The file's bytes outlive every PcmWave that points into them.
#include "LittleEndian.h"

#include <cstddef>
#include <cstdint>

struct PcmWave {
    const unsigned char* samples;
    size_t frames;
    int channels;
    unsigned rate; // frames a second

    // Byte by byte: the samples need not be aligned.
    int Sample(size_t frame, int channel) const {
        const unsigned char* at = samples + (frame * size_t(channels) + size_t(channel)) * 2;
        return int16_t(U16(at));
    }
};
