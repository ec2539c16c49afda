#include "ZobristKeys.h"

#include <array>
#include <cstddef>

namespace {

constexpr uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::array<uint64_t, CZobristKeys::POINTS * 2> MakeKeys() {
    std::array<uint64_t, CZobristKeys::POINTS * 2> keys{};
    uint64_t state = 0x46495652u; // any fixed start will do
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = SplitMix(state);
    return keys;
}

constexpr std::array<uint64_t, CZobristKeys::POINTS* 2> kKeys = MakeKeys();

} // namespace

uint64_t CZobristKeys::Of(int point, int colour) {
    return kKeys[size_t(point * 2 + colour)];
}
