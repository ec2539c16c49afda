#include "MessageBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxAnswerer::MessageBoxAnswerer() {
    m_poll.setInterval(2);
    QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
    m_poll.start();
}

void MessageBoxAnswerer::Answer(QMessageBox::StandardButton button,
                                std::function<void()> whileOpen) {
    m_planned.push_back({button, std::move(whileOpen)});
}

void MessageBoxAnswerer::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == m_handling || !box->isVisible()) return;
    m_handling = box;
    m_seen.push_back({box->text(), box->windowTitle()});
    Planned plan{QMessageBox::NoButton, {}};
    if (!m_planned.empty()) {
        plan = std::move(m_planned.front());
        m_planned.pop_front();
    }
    if (plan.whileOpen) plan.whileOpen();
    QAbstractButton* button =
        plan.button != QMessageBox::NoButton ? box->button(plan.button) : nullptr;
    if (!button) button = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
    m_handling = nullptr;
    button->click();
}
