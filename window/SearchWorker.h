#pragma once
// Runs a thinking player's choice on a thread of its own, so that the window stays live while the
// computer thinks, and posts the answer to the window; the window's handler of that message hands
// it to the game on the window's thread. The position is set on the caller's thread: the thread
// touches only the player and the player's copy of the position.
#include "Thinker.h"

#include <thread>

class CWnd;

class CSearchWorker : public CThinker {
  public:
    // Answers reach window as message, with the wParam and lParam that TakeAnswer reads.
    CSearchWorker(CWnd& window, UINT message);
    ~CSearchWorker() override; // stops a running choice and waits for its thread
    CSearchWorker(const CSearchWorker&) = delete;
    CSearchWorker& operator=(const CSearchWorker&) = delete;

    void Start(CPlayer& player, const CBoard& board, Side side,
               const SearchLimits& limits) override;
    void Stop() override;
    bool IsRunning() const { return m_pPlayer != nullptr; }
    // For the posted message: true, with found and the point, when it is the running choice's
    // (whose thread has then ended); false for one that was stopped.
    bool TakeAnswer(WPARAM wParam, LPARAM lParam, bool* found, BoardPos* point);

  private:
    void Run(Side side, SearchLimits limits, WPARAM ticket);
    void Join();

    CWnd& m_window;
    UINT m_message;
    CPlayer* m_pPlayer = nullptr; // the running choice's, not owned
    std::thread m_thread;
    WPARAM m_nTicket = 0; // tells the running choice's answer from a stopped one's
};
