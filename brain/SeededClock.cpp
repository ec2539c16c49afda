#include "SeededClock.h"

#include "PlatformClock.h"

DWORD CSeededClock::s_nNext = 0;

void CSeededClock::Install(DWORD seed) {
    s_nNext = seed;
    SetTickCountOverride(&CSeededClock::Tick);
}

DWORD CSeededClock::Tick() {
    return s_nNext++;
}
