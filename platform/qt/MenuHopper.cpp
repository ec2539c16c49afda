#include "MenuHopper.h"

#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

MenuHopper::MenuHopper(QObject* parent, std::function<void(size_t)> open)
    : QObject(parent), m_open(std::move(open)) {}

void MenuHopper::Watch(const std::vector<QMenu*>& menus) {
    m_menus = menus;
    for (QMenu* menu : m_menus)
        menu->installEventFilter(this);
}

bool MenuHopper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    const auto found = std::find(m_menus.begin(), m_menus.end(), watched);
    if (found == m_menus.end() || m_menus.size() < 2) return false;
    const size_t count = m_menus.size();
    const size_t here = size_t(found - m_menus.begin());
    const size_t next = key == Qt::Key_Right ? (here + 1) % count : (here + count - 1) % count;
    (*found)->close();
    // Once this popup has let go of the keyboard.
    QMetaObject::invokeMethod(
        this, [this, next] { m_open(next); }, Qt::QueuedConnection);
    return true;
}
