#include "PlatformRandom.h"

#include "RandomSequence.h"

namespace {

// The runtime's one shared sequence.
CRandomSequence g_Sequence(1);

} // namespace

void SeedRandom(unsigned seed) {
    g_Sequence = CRandomSequence(seed);
}

int DrawRandom() {
    return g_Sequence.Draw();
}
