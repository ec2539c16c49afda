#include "GameSession.h"

#include "BoardQueries.h"
#include "PlayerFactory.h"
#include "SearchMemory.h"
#include "Thinker.h"
#include "TimeControl.h"

#include <utility>

namespace {

constexpr int kClockWrap = 3600;
constexpr int kCentreLine = BOARD_SIZE / 2;
constexpr unsigned kPosition = CHANGED_BOARD | CHANGED_HINT;

} // namespace

CGameSession::CGameSession(int peopleFirst, int level, CThinker* thinker, GameSoundSink sounds)
    : m_pThinker(thinker), m_sounds(std::move(sounds)), m_limits(CTimeControl::WindowMove()),
      m_nPeopleFirst(peopleFirst), m_nLevel(level) {
    m_board.Reset();
    m_board.SetLevel(level);
}

CGameSession::~CGameSession() {
    Stop();
}

// Made when first needed, and again once the level has changed; a search holds the window's share
// of memory, not a tournament brain's.
CPlayer& CGameSession::Player() {
    if (!m_pPlayer || m_nPlayerLevel != m_nLevel) {
        m_pPlayer = MakePlayer(m_nLevel, std::nullopt, CSearchMemory::WINDOW_BYTES);
        m_nPlayerLevel = m_nLevel;
    }
    return *m_pPlayer;
}

GameReport CGameSession::LeaveWelcome() {
    if (!m_bWelcome) return {};
    m_bWelcome = false;
    GameReport report = NewGame();
    report.changes |= CHANGED_BOARD | CHANGED_STATUS | CHANGED_CLOCK;
    return report;
}

GameReport CGameSession::Tap(const BoardPos* point) {
    if (m_bWelcome) return LeaveWelcome();
    if (m_bGameOver || IsThinking()) return {};
    // Any tap in a game takes the hint away, also one beside the grid or on a stone.
    GameReport report;
    if (m_bShowHint) report.changes |= CHANGED_HINT;
    ForgetHint();
    if (!point || m_board.GetCell(point->x, point->y) != CELL_EMPTY) return report;

    Sound(GameSound::CLICK);
    m_board.PlaceStone(point->x, point->y, m_board.GetSideToMove());
    ++m_nMoveCount;
    report.changes |= CHANGED_BOARD | CHANGED_STATUS;
    if (m_board.CheckFive()) {
        m_bGameOver = true;
        report.result = GameResult::WON;
        return report;
    }
    const GameReport reply = Reply();
    report.changes |= reply.changes;
    report.result = reply.result;
    return report;
}

// The computer's move for the side to move: at once, or once the thinker answers.
GameReport CGameSession::Reply() {
    if (IsBoardFull(m_board)) return PlaceReply(nullptr);
    CPlayer& player = Player();
    if (player.Thinks() && m_pThinker) {
        Think(THINK_REPLY);
        return {};
    }
    player.SetPosition(m_board);
    BoardPos point{};
    const int found = player.Choose(SideOfStone(m_board.GetSideToMove()), m_limits, &point);
    return PlaceReply(found ? &point : nullptr);
}

GameReport CGameSession::PlaceReply(const BoardPos* point) {
    GameReport report;
    if (point && m_board.GetCell(point->x, point->y) == CELL_EMPTY) {
        m_board.PlaceStone(point->x, point->y, m_board.GetSideToMove());
        report.changes |= CHANGED_BOARD;
        if (m_board.CheckFive()) {
            m_bGameOver = true;
            report.result = GameResult::LOST;
            return report;
        }
    }
    // Nobody can move any more: the game ends as a win or a loss does.
    if (IsBoardFull(m_board)) {
        m_bGameOver = true;
        report.changes |= CHANGED_BOARD;
        report.result = GameResult::DRAWN;
    }
    return report;
}

void CGameSession::Think(Thinking purpose) {
    m_thinking = purpose;
    m_pThinker->Start(Player(), m_board, SideOfStone(m_board.GetSideToMove()), m_limits);
}

// Before the position changes under a search or the game ends. Returns what it was for.
CGameSession::Thinking CGameSession::StopThinking() {
    const Thinking stopped = m_thinking;
    if (stopped != THINK_NONE) m_pThinker->Stop();
    m_thinking = THINK_NONE;
    return stopped;
}

GameReport CGameSession::TakeAnswer(const BoardPos* point) {
    const Thinking purpose = m_thinking;
    m_thinking = THINK_NONE;
    if (purpose == THINK_REPLY) return PlaceReply(point);
    if (purpose == THINK_HINT) {
        ShowHintAt(point);
        return {CHANGED_HINT};
    }
    return {};
}

bool CGameSession::NewGameAsks() const {
    return !m_bGameOver && m_board.GetMoveCount() > 0;
}

GameReport CGameSession::NewGame() {
    if (m_bWelcome || (!m_bGameOver && m_board.GetMoveCount() == 0)) return {};
    StopThinking();
    m_paused = THINK_NONE;
    m_nMoveCount = 0;
    m_nElapsedSeconds = 0;
    m_bGameOver = false;
    m_board.Reset();
    // A hint belongs to the position it was chosen for.
    ForgetHint();
    Sound(GameSound::NEW_GAME);
    if (m_nPeopleFirst == 0) m_board.PlaceStone(kCentreLine, kCentreLine, m_board.GetSideToMove());
    return {kPosition | CHANGED_STATUS | CHANGED_CLOCK};
}

GameReport CGameSession::Back() {
    if (m_bGameOver) return {};
    if (StopThinking() == THINK_REPLY)
        TakeBackHumansStone();
    else
        m_board.TakeBackTwo();
    ForgetHint();
    Sound(GameSound::BACK);
    return {kPosition};
}

// The computer had not answered yet: only the human's stone goes, and the turn is the human's.
void CGameSession::TakeBackHumansStone() {
    const int human = m_board.GetSideToMove() == CELL_BLACK ? CELL_WHITE : CELL_BLACK;
    m_board.TakeBackOne();
    m_board.SetSideToMove(human);
}

// Chosen once, for the side to move, and kept on its point until the next tap.
GameReport CGameSession::Hint() {
    if (m_bGameOver || IsThinking()) return {};
    CPlayer& player = Player();
    if (player.Thinks() && m_pThinker) {
        Think(THINK_HINT); // shown when it answers
        return {};
    }
    player.SetPosition(m_board);
    BoardPos point{};
    const int found = player.Choose(SideOfStone(m_board.GetSideToMove()), m_limits, &point);
    ShowHintAt(found ? &point : nullptr);
    return {CHANGED_HINT};
}

void CGameSession::Sound(GameSound sound) const {
    if (m_sounds) m_sounds(sound);
}

void CGameSession::ShowHintAt(const BoardPos* point) {
    m_bShowHint = true;
    m_hint = point ? *point : BoardPos{-1, -1};
}

void CGameSession::ForgetHint() {
    m_bShowHint = false;
    m_hint = BoardPos{-1, -1};
}

int CGameSession::GetHint(BoardPos* point) const {
    if (!m_bShowHint || m_board.GetCell(m_hint.x, m_hint.y) != CELL_EMPTY) return 0;
    *point = m_hint;
    return 1;
}

GameReport CGameSession::Tick() {
    if (m_bGameOver) return {};
    if (++m_nElapsedSeconds == kClockWrap) m_nElapsedSeconds = 0;
    return {CHANGED_CLOCK};
}

GameReport CGameSession::ChangeSettings(int level, int peopleFirst) {
    m_nPeopleFirst = peopleFirst;
    if (level == m_nLevel) return {};
    // A search for the old level is given up; a move it owed is made at the new one.
    const Thinking stopped = StopThinking();
    m_nLevel = level;
    m_board.SetLevel(level);
    GameReport report{CHANGED_STATUS};
    if (stopped == THINK_REPLY) {
        const GameReport reply = Reply();
        report.changes |= reply.changes;
        report.result = reply.result;
    }
    return report;
}

void CGameSession::Pause() {
    const Thinking stopped = StopThinking();
    if (stopped != THINK_NONE) m_paused = stopped;
    m_bLoaded = false;
}

GameReport CGameSession::Resume() {
    const Thinking paused = m_paused;
    m_paused = THINK_NONE;
    if (paused == THINK_REPLY) return Reply();
    if (paused == THINK_HINT) return Hint();
    return {};
}

bool CGameSession::LoadFrom(const WCHAR* path) {
    if (!m_board.LoadFromFile(path)) return false;
    m_bLoaded = true;
    return true;
}

// The side to move comes from this game's history, not from the loaded stones, as the game has
// always done; a reply the computer still owed counts as made, so that a load while it thinks
// gives the turn and the colours that the same load gives after its answer.
GameReport CGameSession::EndLoad() {
    if (!m_bLoaded) return Resume();
    const int moves = m_board.GetMoveCount() + (m_paused == THINK_REPLY ? 1 : 0);
    m_paused = THINK_NONE;
    m_bLoaded = false;
    m_board.SetSideToMove(moves % 2 == 0 ? CELL_BLACK : CELL_WHITE);
    m_bGameOver = false;
    ForgetHint();
    return {kPosition | CHANGED_STATUS};
}

void CGameSession::Stop() {
    StopThinking();
    m_paused = THINK_NONE;
}
