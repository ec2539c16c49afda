#pragma once
// Gives the keyboard back where it was: the window that was active when a dialog or message box
// opened is activated again, with its focused control, once that box has closed.
#include <QPointer>
#include <QWidget>

class FocusReturn {
  public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

  private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};
