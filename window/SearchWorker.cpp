#include "SearchWorker.h"

#include "CWnd.h"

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

void CSearchWorker::Start(CPlayer& player, const CBoard& board, Side side,
                          const SearchLimits& limits) {
    Stop();
    player.SetPosition(board);
    m_pPlayer = &player;
    const WPARAM ticket = ++m_nTicket;
    try {
        m_thread = std::thread(&CSearchWorker::Run, this, side, limits, ticket);
    } catch (const std::system_error&) {
        Run(side, limits, ticket); // no thread to be had: think here, answer the same way
    }
}

void CSearchWorker::Run(Side side, SearchLimits limits, WPARAM ticket) {
    BoardPos point{};
    const int found = m_pPlayer->Choose(side, limits, &point);
    m_window.PostMessage(m_message, ticket, found ? PackPoint(point) : kNoPoint);
}

void CSearchWorker::Stop() {
    if (m_thread.joinable()) m_pPlayer->Stop(); // holds even if its choice has not begun yet
    Join();
    m_pPlayer = nullptr;
    ++m_nTicket; // an answer already posted is now a stale one
}

bool CSearchWorker::TakeAnswer(WPARAM wParam, LPARAM lParam, bool* found, BoardPos* point) {
    if (!m_pPlayer || wParam != m_nTicket) return false;
    Join(); // it has posted: its thread is ending
    m_pPlayer = nullptr;
    *found = lParam >= 0 && lParam < BOARD_CELLS;
    *point = *found ? UnpackPoint(lParam) : BoardPos{-1, -1};
    return true;
}

void CSearchWorker::Join() {
    if (m_thread.joinable()) m_thread.join();
}
