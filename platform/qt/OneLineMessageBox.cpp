#include "OneLineMessageBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QScreen>

namespace {

// Room beside the text for the box's margins and the screen's edges, in lines of its font.
constexpr int kChromeLines = 4;

} // namespace

OneLineMessageBox::OneLineMessageBox(QWidget* parent) : QMessageBox(parent) {}

void OneLineMessageBox::KeepTextOnOneLine() {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* where = screen();
    if (!label || !where) return;
    const QFontMetrics metrics(label->font());
    const int oneLine = metrics.horizontalAdvance(label->text()) + 1;
    if (oneLine + kChromeLines * metrics.height() > where->availableGeometry().width()) return;
    label->setMinimumWidth(oneLine);
    m_bOneLine = true;
}

bool OneLineMessageBox::event(QEvent* e) {
    const bool handled = QMessageBox::event(e);
    if (e->type() == QEvent::LayoutRequest) Widen(); // Qt has just sized the box again
    return handled;
}

void OneLineMessageBox::showEvent(QShowEvent* e) {
    QMessageBox::showEvent(e);
    Widen();
}

void OneLineMessageBox::Widen() {
    if (!m_bOneLine || !layout()) return;
    const int width = layout()->totalMinimumSize().width();
    if (width <= this->width()) return;
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    setFixedSize(width, height);
}
