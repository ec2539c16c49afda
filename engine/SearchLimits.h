#pragma once
// How long a choice may take. A node or depth limit makes the choice the same on any machine.
#include <cstdint>

struct SearchLimits {
    int64_t milliseconds = 0;     // hard limit from the start of the choice; 0 = no deadline
    uint64_t nodes = 0;           // node limit; 0 = none
    int64_t softMilliseconds = 0; // no new iteration starts past this; 0 = the hard limit only
    int depth = 0;                // deepest iteration; 0 = no limit
};
