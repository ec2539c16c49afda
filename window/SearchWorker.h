#pragma once
// Runs the Master player's search on a thread of its own, so that the window stays live while the
// computer thinks, and posts the answer to the window; the window's handler of that message
// takes it on the window's thread. The position is copied on the caller's thread: the search
// thread touches only the player and the player's copy.
#include "Board.h"
#include "SearchLimits.h"

#include <atomic>
#include <memory>
#include <thread>

class CSearchPlayer;
class CWnd;

// What a search is for; SEARCH_NONE when none runs.
enum SearchPurpose { SEARCH_NONE, SEARCH_REPLY, SEARCH_HINT };

struct SearchAnswer {
    SearchPurpose purpose;
    int side;       // that it searched for
    int found;      // 0: no point was empty
    BoardPos point; // when found
};

class CSearchWorker {
  public:
    // Answers reach window as message, with the wParam and lParam that TakeAnswer reads.
    CSearchWorker(CWnd& window, UINT message);
    ~CSearchWorker(); // stops a running search and waits for its thread
    CSearchWorker(const CSearchWorker&) = delete;
    CSearchWorker& operator=(const CSearchWorker&) = delete;

    // Starts searching board for side. False when the player cannot be made (nothing runs then).
    bool Start(const CBoard& board, int side, SearchPurpose purpose, const SearchLimits& limits);
    // Stops a running search, waits for its thread and forgets its answer, also one already
    // posted. Returns what it was for.
    SearchPurpose Stop();
    SearchPurpose GetPurpose() const { return m_purpose; }
    // For the posted message: true, with the answer, when it is the running search's (whose
    // thread has then ended); false for one that was stopped.
    bool TakeAnswer(WPARAM wParam, LPARAM lParam, SearchAnswer* answer);

  private:
    void Run(int side, SearchLimits limits, WPARAM ticket);
    void Join();

    CWnd& m_window;
    UINT m_message;
    std::unique_ptr<CSearchPlayer> m_pPlayer; // made at the first search
    std::thread m_thread;
    SearchPurpose m_purpose = SEARCH_NONE;
    int m_nSide = CELL_EMPTY;
    WPARAM m_nTicket = 0; // tells the running search's answer from a stopped one's
};
