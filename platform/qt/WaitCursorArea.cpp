#include "WaitCursorArea.h"

#include "DialogWindow.h"

WaitCursorArea::~WaitCursorArea() {
    delete m_area.data();
}

void WaitCursorArea::Show(QWidget* window, const QRect& logical) {
    if (!window) return;
    if (m_area && (m_area->parentWidget() != window || logical != m_logical)) delete m_area.data();
    if (!m_area) {
        // A plain child paints nothing and passes the clicks it ignores on to its parent.
        m_area = new QWidget(window);
        m_area->setCursor(Qt::WaitCursor);
        m_logical = logical;
        if (auto* dialog = dynamic_cast<DialogWindow*>(window))
            dialog->Place(m_area, logical); // follows the window's scale
        else
            m_area->setGeometry(logical);
    }
    m_area->raise();
    m_area->show();
}

void WaitCursorArea::Hide() {
    if (m_area) m_area->hide();
}
