#pragma once
// A wait cursor over a part of a window: a child that shows the cursor there, draws nothing and
// leaves every click to the window under it.
#include <QPointer>
#include <QRect>
#include <QWidget>

class WaitCursorArea {
  public:
    WaitCursorArea() = default;
    ~WaitCursorArea();
    WaitCursorArea(const WaitCursorArea&) = delete;
    WaitCursorArea& operator=(const WaitCursorArea&) = delete;

    // Over logical (the window's logical client pixels); a second call moves it.
    void Show(QWidget* window, const QRect& logical);
    void Hide();
    bool IsShown() const { return m_area && m_area->isVisible(); }

  private:
    QPointer<QWidget> m_area;
    QRect m_logical;
};
