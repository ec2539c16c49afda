#pragma once
// What follows every dialog and message box once it has closed: the windows it covered paint
// again, and the keyboard goes back where it was (the window that was active when it opened,
// with its focused control).
#include <QPointer>
#include <QWidget>

class AfterModal {
  public:
    AfterModal();
    ~AfterModal();
    AfterModal(const AfterModal&) = delete;
    AfterModal& operator=(const AfterModal&) = delete;

  private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};
