// Reaches a header below by climbing out of its folder: a fault, though the layer is allowed.
#include "../platform/core/include/Clock.h"
