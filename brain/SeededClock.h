#pragma once
// A reproducible clock for the move chooser, which seeds its chance from the tick count: with a
// seed, the first move sees the seed as the tick and every later one the next number.
#include "PlatformTypes.h"

class CSeededClock {
  public:
    static void Install(DWORD seed);

  private:
    static DWORD Tick();

    static DWORD s_nNext;
};
