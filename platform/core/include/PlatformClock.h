#pragma once
// Time services: a millisecond tick and the system's UTC date and time.
#include "PlatformTypes.h"

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

DWORD GetTickCount(); // milliseconds since start-up, wrapping at 2^32
void GetSystemTime(SYSTEMTIME* utc);

// Test seams: fixed answers for the two calls above (nullptr restores the real clock).
void SetTickCountOverride(DWORD (*source)());
void SetSystemTimeOverride(const SYSTEMTIME* utc);
