#include "AfterFirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace {

// Watches the application's events until a window paints, then hands the queued work to the
// event loop, which runs it after the painting has reached the screen.
class FirstPaintWatch : public QObject {
  public:
    void Add(void (*work)()) {
        if (m_queue.empty()) qApp->installEventFilter(this);
        m_queue.push_back(work);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { RunQueue(); });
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
    static FirstPaintWatch* watch = new FirstPaintWatch; // lives as long as the process
    watch->Add(work);
}
