#pragma once
// A seeded pseudo-random sequence of its own: the runtime's generator's draws, without the
// runtime's one shared state.
#include <cstdint>

class CRandomSequence {
  public:
    explicit CRandomSequence(uint32_t seed) : m_nState(seed) {}
    int Draw(); // 0..32767, as the runtime's generator draws for the same seed

  private:
    uint32_t m_nState;
};
