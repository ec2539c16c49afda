#pragma once
// A debug build stops, loudly, at a misuse of the platform that a release build answers with a
// refusal. Tests of that refusal run in release builds; the debug build's stop is tested apart.
#include <gtest/gtest.h>

#ifdef NDEBUG
#define SKIP_IN_DEBUG_BUILD() ((void)0)
#else
#define SKIP_IN_DEBUG_BUILD()                                                                      \
    GTEST_SKIP() << "a debug build stops at this misuse; see the tests of its assertions"
#endif
