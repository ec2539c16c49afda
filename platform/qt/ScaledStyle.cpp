#include "ScaledStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

const char* const kScaleProperty = "fivoraScale";

// Fusion paints a menu item's check column this share of the row's height wide, or at least
// its fixed width (at 96 dpi), but measures the item with a narrower fixed column only.
constexpr double kFusionCheckColumnPerRowHeight = 0.79;
constexpr int kFusionFixedCheckColumn = 21;

constexpr int kFocusFrameInset = 3; // logical pixels inside the button's edge

constexpr double kBaseDpi = 96;
constexpr double kInchInMeters = 0.0254;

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

void ScaledStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    const QStyle::State focus = State_HasFocus | State_KeyboardFocusChange;
    if (element != CE_PushButton || (option->state & focus) != focus) return;
    const double scale = ScaleOf(widget);
    const int inset = int(std::lround(kFocusFrameInset * scale));
    const int width = std::max(1, int(std::lround(scale)));
    painter->save();
    painter->setPen(QPen(option->palette.buttonText().color(), width, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(inset, inset, -inset - width, -inset - width));
    painter->restore();
}

void ScaledStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const double scale = ScaleOf(widget);
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo || scale == 1.0 || !widget)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    // The style draws the arrow at a size of its own for the resolution its metrics report: a
    // device of the scaled resolution gives the arrow the scale.
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(kBaseDpi * scale / kInchInMeters));
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    QStyleOptionComboBox scaled(*combo);
    scaled.fontMetrics = QFontMetrics(widget->font(), &device);
    QProxyStyle::drawComplexControl(control, &scaled, painter, widget);
}

void ScaledStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // A tooltip is a window of its own: it takes the scale of the widget it tells about.
    const double scale = ScaleOf(widget);
    if (!widget->inherits("QTipLabel") || scale == 1.0) return;
    QFont font = QToolTip::font();
    if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * scale)));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    widget->setFont(font);
}

QSize ScaledStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& contents, const QWidget* widget) const {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type == CT_MenuItem) size.rwidth() += MenuCheckColumnShortfall(option, size.height());
    return size;
}

int ScaledStyle::MenuCheckColumnShortfall(const QStyleOption* option, int rowHeight) const {
    // With a large font the painted column outgrows the measured one, and the item's text is
    // elided by the difference ("Save ...me..."): the item is made wider by it instead.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item || item->menuItemType == QStyleOptionMenuItem::Separator ||
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return 0;
    const int fixed = std::max(item->maxIconWidth,
                               int(kFusionFixedCheckColumn * item->fontMetrics.fontDpi() / 96));
    return std::max(0, int(rowHeight * kFusionCheckColumnPerRowHeight) - fixed);
}

double ScaledStyle::ScaleOf(const QWidget* widget) {
    // A combo box's popup is a window of its own, but its parent is the combo box.
    for (; widget; widget = widget->parentWidget()) {
        const QVariant scale = widget->property(kScaleProperty);
        if (scale.isValid()) return scale.toDouble();
    }
    return 1.0;
}
