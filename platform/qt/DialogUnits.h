#pragma once
// Dialog units to pixels, the standard way: x * average character width / 4 and
// y * character height / 8 of the dialog's font. The font is measured at the first conversion:
// a window without controls never starts the font machinery before its first frame.
#include "PlatformTypes.h"
#include <QFont>
#include <QRect>

class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    // A template's font: its point size at 96 dots per inch; "System", "Tahoma" and other
    // faces missing here resolve to the system's sans face.
    static QFont TemplateFont(int points, const WCHAR* face);

    int BaseHeight() const;
    int ToPixelsX(int x) const;
    int ToPixelsY(int y) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

  private:
    void Measure() const;

    QFont m_font;
    mutable int m_baseWidth = 0;
    mutable int m_baseHeight = 0; // 0: not measured yet
};
