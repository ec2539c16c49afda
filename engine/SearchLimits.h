#pragma once
// How long a search may run.
#include <cstdint>

struct SearchLimits {
    int64_t milliseconds = 0; // time allowed from the start of Search; 0 = no deadline
    uint64_t nodes = 0;       // node limit; 0 = none
};
