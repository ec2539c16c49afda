#pragma once
// The game's UTF-16 texts to and from Qt strings.
#include "PlatformTypes.h"
#include <QString>

class WideText {
  public:
    // nullptr gives an empty string.
    static QString ToQString(const WCHAR* text);
    // Copies at most maxCount - 1 characters and a terminator; returns the characters copied.
    // Nothing is written when maxCount is not positive.
    static int CopyTo(const QString& text, WCHAR* buffer, int maxCount);
};
