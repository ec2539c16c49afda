// Compiled with the include path of the game's code: it must not find Qt.
#include <QtGlobal>
