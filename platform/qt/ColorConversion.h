#pragma once
// Colours between the handheld's 0x00BBGGRR values and Qt's.
#include "PlatformTypes.h"

#include <QColor>

inline QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

inline COLORREF ToColorRef(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}
