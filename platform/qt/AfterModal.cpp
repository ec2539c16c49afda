#include "AfterModal.h"

#include "DialogWindow.h"

#include <QApplication>

AfterModal::AfterModal()
    : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget()) {}

AfterModal::~AfterModal() {
    DialogWindow::RepaintOpenWindows();
    if (!m_window || !m_window->isVisible()) return;
    m_window->activateWindow();
    if (m_focus && m_focus->window() == m_window)
        m_focus->setFocus(Qt::ActiveWindowFocusReason);
    else
        m_window->setFocus(Qt::ActiveWindowFocusReason);
}
