#include "PlatformRandom.h"

#include <cstdint>

namespace {

// The portable linear congruential generator: small, and the same on every machine.
uint32_t g_nState = 1;

} // namespace

void SeedRandom(unsigned seed) {
    g_nState = seed;
}

int DrawRandom() {
    g_nState = g_nState * 1103515245u + 12345u;
    return int((g_nState / 65536u) % 32768u);
}
