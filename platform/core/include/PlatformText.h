#pragma once
// Formatting into fixed wide buffers, for texts made only of ASCII (numbers, dates).
#include "PlatformTypes.h"

#include <cstdio>

// Formats with printf rules, then widens into out, cut to fit with its terminator. Returns the
// characters written.
template <int N, typename... Args>
int FormatAsciiText(WCHAR (&out)[N], const char* format, Args... args) {
    char narrow[N];
    int length = std::snprintf(narrow, sizeof narrow, format, args...);
    if (length < 0) length = 0;
    int i = 0;
    for (; i < length && i < N - 1; ++i)
        out[i] = WCHAR(narrow[i]);
    out[i] = 0;
    return i;
}
