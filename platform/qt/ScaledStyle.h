#pragma once
// The application's style with every size measure multiplied by the scale of the window a
// widget is in, so that check marks, radio dots, scroll bars and frames grow with the text
// of a scaled dialog. Widgets outside the layer's windows keep the plain measures. It also
// makes menu items wide enough for the text the style paints in them at any font size, and
// marks a push button that has the keyboard focus with a dotted frame inside it (the style's
// own focus look is that of the default button). Arrows that the style sizes by the screen's
// resolution (a combo box's) and tooltips grow with the scale too.
#include <QProxyStyle>

class ScaledStyle : public QProxyStyle {
  public:
    // Makes the application use it (once); the current style stays underneath.
    static void Install();
    // The scale of window and everything in it, popups of its controls included.
    static void SetScale(QWidget* window, double scale);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;

  private:
    explicit ScaledStyle(const QString& baseKey);
    static double ScaleOf(const QWidget* widget);
    int MenuCheckColumnShortfall(const QStyleOption* option, int rowHeight) const;
};
