// Reaches up to the window in angle brackets: a fault.
#include <Window.h>
