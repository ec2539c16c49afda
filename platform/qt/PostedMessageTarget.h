#pragma once
// Where the messages posted to a window wait until its thread handles them: a Qt object on that
// thread whose queued events carry them. Posting is safe from any thread; what is posted while
// the window does not exist, or still waits when it goes, is dropped.
#include "PlatformTypes.h"

#include <functional>
#include <memory>
#include <mutex>

class QObject;

class PostedMessageTarget {
  public:
    using Deliver = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

    explicit PostedMessageTarget(Deliver deliver);
    ~PostedMessageTarget();
    PostedMessageTarget(const PostedMessageTarget&) = delete;
    PostedMessageTarget& operator=(const PostedMessageTarget&) = delete;

    // On the window's thread: messages are taken from now on, and delivered on this thread.
    void Open();
    // On the window's thread: messages still waiting are dropped, and later ones too.
    void Close();
    // From any thread; false when the message was dropped.
    bool Post(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    void DeliverIfOpen(UINT message, WPARAM wParam, LPARAM lParam);

    Deliver m_deliver;
    std::mutex m_mutex;
    bool m_open = false;
    std::unique_ptr<QObject> m_receiver; // made on the first Open, on that thread
};
