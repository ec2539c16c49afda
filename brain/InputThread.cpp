#include "InputThread.h"

#include "StandardIo.h"
#include "TextScanner.h"

#include <thread>
#include <utility>

namespace {

// As the session reads it: END as the line's first word, even inside a BOARD block.
bool IsEnd(const std::string& line, bool cut) {
    CTextScanner scanner(line);
    return !cut && scanner.ReadWord() == "END";
}

} // namespace

CInputThread::CInputThread(CLineReader::Source source) : m_Reader(std::move(source)) {
    std::thread(&CInputThread::Run, this).detach();
}

bool CInputThread::Next(std::string* line, bool* cut) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_bSessionWaits = true;
    m_Changed.notify_all();
    m_Changed.wait(lock, [this] { return !m_Lines.empty() || m_bEnded; });
    if (m_Lines.empty()) return false;
    m_bSessionWaits = false;
    m_nWaitingBytes -= Cost(m_Lines.front());
    *line = std::move(m_Lines.front().text);
    *cut = m_Lines.front().cut;
    m_Lines.pop_front();
    ++m_nTaken;
    m_Changed.notify_all();
    return true;
}

void CInputThread::Run() {
    std::string line;
    bool cut = false;
    bool end = false;
    while (!end && m_Reader.ReadLine(&line, &cut)) {
        end = IsEnd(line, cut);
        Push(line, cut); // END too: the session sees it and answers nothing more
    }
    EndWhenAnswered();
}

void CInputThread::Push(std::string line, bool cut) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_nWaitingBytes < MAX_WAITING_BYTES; });
    m_Lines.push_back(Line{std::move(line), cut});
    m_nWaitingBytes += Cost(m_Lines.back());
    m_Changed.notify_all();
}

bool CInputThread::Answered() const {
    return m_bSessionWaits && m_Lines.empty();
}

// Each line still to answer gets its moment; the first that takes longer is a search.
void CInputThread::EndWhenAnswered() {
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_bEnded = true;
    m_Changed.notify_all();
    for (;;) {
        const size_t taken = m_nTaken;
        const auto moved = [this, taken] { return Answered() || m_nTaken != taken; };
        if (Answered() || !m_Changed.wait_for(lock, GRACE, moved)) break;
    }
    CStandardIo::EndProcess(0);
}
