#include "ScaledStyle.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

namespace {

const char* const kScaleProperty = "fivoraScale";

} // namespace

ScaledStyle::ScaledStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

void ScaledStyle::Install() {
    if (dynamic_cast<ScaledStyle*>(QApplication::style())) return;
    QApplication::setStyle(new ScaledStyle(QApplication::style()->name()));
}

void ScaledStyle::SetScale(QWidget* window, double scale) {
    window->setProperty(kScaleProperty, scale);
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    const double scale = ScaleOf(widget);
    return base > 0 && scale != 1.0 ? int(std::lround(base * scale)) : base;
}

double ScaledStyle::ScaleOf(const QWidget* widget) {
    // A combo box's popup is a window of its own, but its parent is the combo box.
    for (; widget; widget = widget->parentWidget()) {
        const QVariant scale = widget->property(kScaleProperty);
        if (scale.isValid()) return scale.toDouble();
    }
    return 1.0;
}
