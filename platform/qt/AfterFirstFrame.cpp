#include "AfterFirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <vector>

namespace {

constexpr int kSettleMs = 100;

// Watches the application's events until a window is first exposed: widgets paint before that,
// but their picture reaches the screen only with the exposure. The work then waits a little
// more, so that the display server has the frame on the screen before anything competes with it.
class FirstExposureWatch : public QObject {
  public:
    void Add(void (*work)()) {
        if (m_queue.empty()) qApp->installEventFilter(this);
        m_queue.push_back(work);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(kSettleMs, this, [this] { RunQueue(); });
        }
        return false;
    }

  private:
    void RunQueue() {
        std::vector<void (*)()> queue;
        queue.swap(m_queue);
        for (void (*work)() : queue)
            work();
    }

    std::vector<void (*)()> m_queue;
};

} // namespace

void CallAfterFirstFrame(void (*work)()) {
    static auto* watch = new FirstExposureWatch; // lives as long as the process
    watch->Add(work);
}
