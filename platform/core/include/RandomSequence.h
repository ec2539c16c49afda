#pragma once
// A seeded pseudo-random sequence: the portable linear congruential generator, small and the same
// on every machine. The runtime's generator is one shared sequence; a caller with a seed of its
// own keeps its own.
#include <cstdint>

class CRandomSequence {
  public:
    explicit CRandomSequence(uint32_t seed) : m_nState(seed) {}
    int Draw(); // 0..32767, RAND_MAX_VALUE

  private:
    uint32_t m_nState;
};
