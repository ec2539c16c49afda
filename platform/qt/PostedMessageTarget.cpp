#include "PostedMessageTarget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

QEvent::Type PostedType() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

class PostedEvent : public QEvent {
  public:
    PostedEvent(UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(PostedType()), m_message(message), m_wParam(wParam), m_lParam(lParam) {}
    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
};

class Receiver : public QObject {
  public:
    Receiver(std::mutex& postLock, std::function<void(const PostedEvent&)> onPosted)
        : m_postLock(postLock), m_onPosted(std::move(onPosted)) {}

  protected:
    bool event(QEvent* event) override {
        // The poster made the event under this lock. Taking it before reading the event is what
        // shows ThreadSanitizer the hand-over, which Qt's own queue hides from it.
        { const std::lock_guard<std::mutex> lock(m_postLock); }
        if (event->type() != PostedType()) return QObject::event(event);
        m_onPosted(static_cast<const PostedEvent&>(*event));
        return true;
    }

  private:
    std::mutex& m_postLock;
    std::function<void(const PostedEvent&)> m_onPosted;
};

} // namespace

PostedMessageTarget::PostedMessageTarget(Deliver deliver) : m_deliver(std::move(deliver)) {}

PostedMessageTarget::~PostedMessageTarget() {
    Close();
}

void PostedMessageTarget::Open() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_receiver)
        m_receiver = std::make_unique<Receiver>(m_mutex, [this](const PostedEvent& posted) {
            DeliverIfOpen(posted.m_message, posted.m_wParam, posted.m_lParam);
        });
    m_open = true;
}

void PostedMessageTarget::Close() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_open = false;
    if (m_receiver) QCoreApplication::removePostedEvents(m_receiver.get(), PostedType());
}

bool PostedMessageTarget::Post(UINT message, WPARAM wParam, LPARAM lParam) {
    // Held while posting, so that Close cannot come between the check and the queue.
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open) return false;
    QCoreApplication::postEvent(m_receiver.get(), new PostedEvent(message, wParam, lParam));
    return true;
}

void PostedMessageTarget::DeliverIfOpen(UINT message, WPARAM wParam, LPARAM lParam) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_open) return;
    }
    // Unlocked: the handler may post again, or close the window.
    m_deliver(message, wParam, lParam);
}
