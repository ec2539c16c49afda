#pragma once
// RIFF WAVE files put together byte by byte, well-formed or not, as a test needs them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

struct WaveFormat {
    unsigned tag = 1; // PCM
    unsigned channels = 1;
    unsigned rate = 22050;
    unsigned bits = 16;
    unsigned blockAlign = 2;
};

Bytes LittleEndian(uint32_t value, int bytes);
Bytes SampleBytes(const std::vector<int16_t>& samples);
// A chunk, padded to an even length; its size field says claimedSize when given.
Bytes Chunk(const std::string& id, const Bytes& body,
            std::optional<uint32_t> claimedSize = std::nullopt);
Bytes FormatChunk(const WaveFormat& format, const Bytes& extra = {});
// "RIFF", the size (claimedSize when given), "WAVE", then the chunks.
Bytes Riff(const std::vector<Bytes>& chunks, std::optional<uint32_t> claimedSize = std::nullopt);
// A whole wave of the given samples, interleaved for its channels.
Bytes Wave(const WaveFormat& format, const std::vector<int16_t>& samples);
