#include "WaveBytes.h"

Bytes LittleEndian(uint32_t value, int bytes) {
    Bytes out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    return out;
}

Bytes SampleBytes(const std::vector<int16_t>& samples) {
    Bytes out;
    for (int16_t sample : samples) {
        const Bytes two = LittleEndian(uint16_t(sample), 2);
        out.insert(out.end(), two.begin(), two.end());
    }
    return out;
}

Bytes Chunk(const std::string& id, const Bytes& body, std::optional<uint32_t> claimedSize) {
    Bytes out(id.begin(), id.end());
    const Bytes size = LittleEndian(claimedSize.value_or(uint32_t(body.size())), 4);
    out.insert(out.end(), size.begin(), size.end());
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
    return out;
}

Bytes FormatChunk(const WaveFormat& format, const Bytes& extra) {
    Bytes body;
    for (const Bytes& field :
         {LittleEndian(format.tag, 2), LittleEndian(format.channels, 2),
          LittleEndian(format.rate, 4), LittleEndian(format.rate * format.blockAlign, 4),
          LittleEndian(format.blockAlign, 2), LittleEndian(format.bits, 2), extra})
        body.insert(body.end(), field.begin(), field.end());
    return Chunk("fmt ", body);
}

Bytes Riff(const std::vector<Bytes>& chunks, std::optional<uint32_t> claimedSize) {
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    Bytes out = {'R', 'I', 'F', 'F'};
    const Bytes size = LittleEndian(claimedSize.value_or(uint32_t(body.size())), 4);
    out.insert(out.end(), size.begin(), size.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes Wave(const WaveFormat& format, const std::vector<int16_t>& samples) {
    return Riff({FormatChunk(format), Chunk("data", SampleBytes(samples))});
}
