// Compiled with the include path of the game's code: the platform's private headers must not be
// found there.
#include "CWndPrivate.h"
