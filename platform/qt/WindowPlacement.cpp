#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

QRect ScreenArea(const QWidget* near) {
    const QScreen* screen =
        near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// A window not yet framed by the window manager is taken to get the frame its owner has.
QRect ExpectedFrame(const QWidget* window, const QWidget* owner) {
    const QRect frame = window->frameGeometry();
    if (!owner || frame != window->geometry()) return frame;
    const QRect outer = owner->frameGeometry(), inner = owner->geometry();
    return frame.adjusted(outer.left() - inner.left(), outer.top() - inner.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

} // namespace

void CentreWindowOn(QWidget* window, const QWidget* owner) {
    const QRect screen = ScreenArea(window);
    const QRect area = owner ? owner->frameGeometry() : screen;
    QRect frame = ExpectedFrame(window, owner);
    frame.moveCenter(area.center());
    frame.moveLeft(
        std::max(screen.left(), std::min(frame.left(), screen.right() - frame.width() + 1)));
    frame.moveTop(
        std::max(screen.top(), std::min(frame.top(), screen.bottom() - frame.height() + 1)));
    window->move(frame.topLeft());
}

void PlaceWindowOffArea(QWidget* window, const QWidget* owner, const QRect& area) {
    const QRect screen = ScreenArea(window);
    QRect frame = ExpectedFrame(window, owner);
    frame.moveLeft((owner ? owner->frameGeometry() : area).center().x() - frame.width() / 2);
    frame.moveLeft(
        std::max(screen.left(), std::min(frame.left(), screen.right() - frame.width() + 1)));
    for (const int top : {area.bottom() + 1, area.top() - frame.height()}) {
        frame.moveTop(top);
        if (screen.contains(frame)) {
            window->move(frame.topLeft());
            return;
        }
    }
    CentreWindowOn(window, owner);
}
