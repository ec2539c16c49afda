// Its own header, one the core exports, in either form, and a system header: no fault.
#include "Rules.h"
#include <Clock.h>
#include <vector>
