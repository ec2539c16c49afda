#pragma once
// Spreads the bits of a number over all 64, so that neighbouring seeds, cells and positions give
// unrelated draws (the finaliser of SplitMix64).
#include <cstdint>

constexpr uint64_t MixBits(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
