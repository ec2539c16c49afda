#include "RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QWidget>

RadioGroup::RadioGroup(QWidget* parent) : QObject(parent), m_buttons(new QButtonGroup(this)) {
    m_buttons->setExclusive(true);
    QObject::connect(m_buttons, &QButtonGroup::buttonToggled, this, [this] { UpdateTabStop(); });
}

void RadioGroup::Add(QAbstractButton* button) {
    m_buttons->addButton(button);
    button->installEventFilter(this);
    UpdateTabStop();
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!button || key->modifiers() & ~Qt::KeypadModifier) return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        MoveFrom(button, -1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        MoveFrom(button, 1);
        return true;
    default:
        return false;
    }
}

void RadioGroup::MoveFrom(QAbstractButton* button, int step) {
    const QList<QAbstractButton*> buttons = m_buttons->buttons();
    const int count = int(buttons.size());
    const int from = int(buttons.indexOf(button));
    for (int i = 1; i < count; ++i) {
        QAbstractButton* next = buttons[((from + step * i) % count + count) % count];
        if (!next->isEnabled() || next->isHidden()) continue;
        next->setFocus(Qt::TabFocusReason);
        next->click();
        return;
    }
}

void RadioGroup::UpdateTabStop() {
    const QList<QAbstractButton*> buttons = m_buttons->buttons();
    QAbstractButton* stop = m_buttons->checkedButton();
    if (!stop && !buttons.isEmpty()) stop = buttons.front();
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}
