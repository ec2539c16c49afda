#include "WaveReader.h"
#include "LittleEndian.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kRiffHeader = 12;
constexpr size_t kChunkHeader = 8;
constexpr size_t kFormatSize = 16;
constexpr unsigned kPcm = 1;
constexpr unsigned kMaxRate = 384000;

bool Is(const unsigned char* at, const char (&id)[5]) {
    return std::memcmp(at, id, 4) == 0;
}

} // namespace

std::optional<PcmWave> WaveReader::Read(const unsigned char* file, size_t size) {
    if (!file || size < kRiffHeader || !Is(file, "RIFF") || !Is(file + 8, "WAVE"))
        return std::nullopt;
    // Read no further than the RIFF size says, nor than there is.
    const size_t end = size_t(std::min<uint64_t>(size, uint64_t(U32(file + 4)) + 8));
    const unsigned char *format = nullptr, *data = nullptr;
    size_t formatSize = 0, dataSize = 0;
    for (size_t at = kRiffHeader; end >= at + kChunkHeader && !(format && data);) {
        const unsigned char* chunk = file + at;
        const size_t body = std::min<size_t>(U32(chunk + 4), end - at - kChunkHeader);
        if (Is(chunk, "fmt ") && !format) {
            format = chunk + kChunkHeader;
            formatSize = body;
        } else if (Is(chunk, "data") && !data) {
            data = chunk + kChunkHeader;
            dataSize = body;
        }
        at = std::min(end, at + kChunkHeader + body + (body & 1)); // odd chunks are padded
    }
    if (!format || !data) return std::nullopt;
    return Describe(format, formatSize, data, dataSize);
}

std::optional<PcmWave> WaveReader::Describe(const unsigned char* format, size_t formatSize,
                                            const unsigned char* data, size_t dataSize) {
    if (formatSize < kFormatSize || U16(format) != kPcm) return std::nullopt;
    const unsigned channels = U16(format + 2), rate = U32(format + 4);
    const unsigned blockAlign = U16(format + 12), bits = U16(format + 14);
    if (channels < 1 || channels > 2 || rate < 1 || rate > kMaxRate || bits != 16 ||
        blockAlign != channels * 2)
        return std::nullopt;
    const size_t frames = dataSize / blockAlign; // a partial last frame is left out
    if (frames == 0) return std::nullopt;
    return PcmWave{data, frames, int(channels), rate};
}
