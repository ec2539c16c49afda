#pragma once
// Virtual-key codes to and from Qt's keys: what a key-down event carries to a message map, and
// the keys of an accelerator table.
#include "PlatformTypes.h"
#include <QKeySequence>

class QKeyEvent;

class VirtualKeys {
  public:
    // The virtual-key code of a pressed key (keypad arrows as arrows); 0 for keys without one.
    static UINT FromKeyEvent(const QKeyEvent& event);
    // The key combination of an accelerator; empty when the code has no Qt key.
    static QKeySequence ToSequence(BYTE modifiers, UINT key);
};
