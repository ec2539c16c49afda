#include "SearchWorker.h"

#include "CWnd.h"
#include "PlatformClock.h"
#include "SearchMemory.h"
#include "SearchPlayer.h"

#include <new>
#include <system_error>

namespace {

constexpr LPARAM kNoPoint = -1;

LPARAM PackPoint(const BoardPos& point) {
    return LPARAM(point.x) * BOARD_SIZE + point.y;
}

BoardPos UnpackPoint(LPARAM packed) {
    return BoardPos{int(packed / BOARD_SIZE), int(packed % BOARD_SIZE)};
}

} // namespace

CSearchWorker::CSearchWorker(CWnd& window, UINT message) : m_window(window), m_message(message) {}

CSearchWorker::~CSearchWorker() {
    Stop();
}

bool CSearchWorker::Start(const CBoard& board, int side, SearchPurpose purpose,
                          const SearchLimits& limits) {
    Stop();
    // The player takes its table at its first search, on the search thread, while the window
    // goes on: filling it takes longer than a frame.
    if (!m_pPlayer)
        m_pPlayer.reset(new (std::nothrow)
                            CSearchPlayer(CSearchMemory::WINDOW_TABLE_BYTES, GetTickCount()));
    if (!m_pPlayer) return false;
    m_pPlayer->SetPosition(board);
    m_purpose = purpose;
    m_nSide = side;
    const WPARAM ticket = ++m_nTicket;
    try {
        m_thread = std::thread(&CSearchWorker::Run, this, side, limits, ticket);
    } catch (const std::system_error&) {
        Run(side, limits, ticket); // no thread to be had: think here, answer the same way
    }
    return true;
}

void CSearchWorker::Run(int side, SearchLimits limits, WPARAM ticket) {
    BoardPos point{};
    const int found = m_pPlayer->Choose(SideOfStone(side), limits, &point);
    m_window.PostMessage(m_message, ticket, found ? PackPoint(point) : kNoPoint);
}

SearchPurpose CSearchWorker::Stop() {
    const SearchPurpose stopped = m_purpose;
    if (m_thread.joinable()) m_pPlayer->Stop(); // holds even if its search has not begun yet
    Join();
    m_purpose = SEARCH_NONE;
    ++m_nTicket; // an answer already posted is now a stale one
    return stopped;
}

bool CSearchWorker::TakeAnswer(WPARAM wParam, LPARAM lParam, SearchAnswer* answer) {
    if (m_purpose == SEARCH_NONE || wParam != m_nTicket) return false;
    Join(); // it has posted: its thread is ending
    answer->purpose = m_purpose;
    answer->side = m_nSide;
    answer->found = lParam >= 0 && lParam < BOARD_CELLS;
    answer->point = answer->found ? UnpackPoint(lParam) : BoardPos{-1, -1};
    m_purpose = SEARCH_NONE;
    return true;
}

void CSearchWorker::Join() {
    if (m_thread.joinable()) m_thread.join();
}
