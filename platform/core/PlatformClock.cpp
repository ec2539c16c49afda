#include "PlatformClock.h"

#include <ctime>

namespace {

DWORD (*g_pTickSource)() = nullptr;
bool g_bTimeOverride = false;
SYSTEMTIME g_FixedTime{};

} // namespace

DWORD GetTickCount() {
    if (g_pTickSource != nullptr) return g_pTickSource();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto ms = uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u;
    return DWORD(ms); // wraps at 2^32 like the platform's tick
}

void GetSystemTime(SYSTEMTIME* utc) {
    if (utc == nullptr) return;
    if (g_bTimeOverride) {
        *utc = g_FixedTime;
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    gmtime_r(&now.tv_sec, &parts);
    utc->wYear = WORD(parts.tm_year + 1900);
    utc->wMonth = WORD(parts.tm_mon + 1);
    utc->wDayOfWeek = WORD(parts.tm_wday);
    utc->wDay = WORD(parts.tm_mday);
    utc->wHour = WORD(parts.tm_hour);
    utc->wMinute = WORD(parts.tm_min);
    utc->wSecond = WORD(parts.tm_sec);
    utc->wMilliseconds = WORD(now.tv_nsec / 1000000);
}

void SetTickCountOverride(DWORD (*source)()) {
    g_pTickSource = source;
}

void SetSystemTimeOverride(const SYSTEMTIME* utc) {
    g_bTimeOverride = utc != nullptr;
    if (utc != nullptr) g_FixedTime = *utc;
}
