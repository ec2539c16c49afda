#pragma once
// The manager's lines, read on a thread of their own so that END and the end of input are seen
// while the brain thinks. The lines wait for the session in order. END or the end of input ends
// the process as soon as every line before it has been answered, or when the session has taken
// no line for GRACE: a move still being thought over is given up, since the manager has gone
// or wants the brain gone.
#include "LineReader.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

class CInputThread {
  public:
    // Far more than any answer but a search takes, and a quarter of the tenth of a second in
    // which a stopped brain must be gone, leaving the rest to the system's end of a process.
    static constexpr std::chrono::milliseconds GRACE{25};
    // What may wait unread by the session; past it the thread stops reading until the session
    // takes some, and the pipe holds the rest.
    static constexpr size_t MAX_WAITING_BYTES = 4 * 1024 * 1024;

    // Starts reading at once. The thread is never joined: the process ends while it runs, so an
    // input thread lives until the process ends.
    explicit CInputThread(CLineReader::Source source);
    CInputThread(const CInputThread&) = delete;
    CInputThread& operator=(const CInputThread&) = delete;

    // The next line (cut as the line reader says); false once the input has ended and every
    // line has been taken.
    bool Next(std::string* line, bool* cut);

  private:
    struct Line {
        std::string text;
        bool cut;
    };

    // What a waiting line holds of memory, so that a flood of empty lines counts too.
    static size_t Cost(const Line& line) { return sizeof line + line.text.capacity(); }
    void Run();
    void Push(std::string line, bool cut);
    // The session waits for a line and none is left: every line has been answered.
    bool Answered() const;
    [[noreturn]] void EndWhenAnswered();

    CLineReader m_Reader;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<Line> m_Lines;
    size_t m_nWaitingBytes = 0;
    size_t m_nTaken = 0; // lines the session has taken
    bool m_bEnded = false;
    bool m_bSessionWaits = false; // the session has answered every line it took
};
