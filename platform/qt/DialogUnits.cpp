#include "DialogUnits.h"

#include "WideText.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {

// value * numerator / denominator, rounded half away from zero.
int MulDiv(int value, int numerator, int denominator) {
    const long long product = 1LL * value * numerator;
    const long long half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) : m_font(font) {}

void DialogUnits::Measure() const {
    if (m_baseHeight) return;
    const QFontMetrics metrics(m_font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseWidth = (alphabet / 26 + 1) / 2;
    m_baseHeight = std::max(1, metrics.height());
}

int DialogUnits::BaseHeight() const {
    Measure();
    return m_baseHeight;
}

QFont DialogUnits::TemplateFont(int points, const WCHAR* face) {
    const QString family = WideText::ToQString(face);
    QFont font;
    if (family.isEmpty() || family.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    else
        font.setFamily(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    return font;
}

int DialogUnits::ToPixelsX(int x) const {
    Measure();
    return MulDiv(x, m_baseWidth, 4);
}
int DialogUnits::ToPixelsY(int y) const {
    Measure();
    return MulDiv(y, m_baseHeight, 8);
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}
