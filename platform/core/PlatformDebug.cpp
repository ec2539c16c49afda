#include "PlatformDebug.h"

#include <cstdlib>

void PlatformDebug::Abort(const char* condition) {
    std::fprintf(stderr, "fivora: assertion failed: %s\n", condition);
    std::fflush(stderr);
    std::abort();
}
