#pragma once
// Dialog units to pixels, the standard way: x * average character width / 4 and
// y * character height / 8 of the dialog's font.
#include "PlatformTypes.h"
#include <QFont>
#include <QRect>

class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    // A template's font: its point size at 96 dots per inch; "System", "Tahoma" and other
    // faces missing here resolve to the system's sans face.
    static QFont TemplateFont(int points, const WCHAR* face);

    int BaseHeight() const { return m_baseHeight; }
    int ToPixelsX(int x) const;
    int ToPixelsY(int y) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

  private:
    int m_baseWidth;
    int m_baseHeight;
};
