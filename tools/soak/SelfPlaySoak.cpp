#include "SelfPlaySoak.h"

#include "Board.h"
#include "PlatformClock.h"

#include <array>
#include <random>
#include <vector>

namespace {

const BoardPos kDirections[] = {{1, 0}, {0, 1}, {1, -1}, {1, 1}};

bool OnBoard(int x, int y) {
    return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE;
}

// The game as the moves played make it, kept apart from the board under test.
class Model {
  public:
    Model() { m_Cells.fill(CELL_EMPTY); }

    int Cell(int x, int y) const { return OnBoard(x, y) ? m_Cells[x * BOARD_SIZE + y] : CELL_OFF; }
    int SideToMove() const { return m_nSide; }
    bool Full() const { return m_Moves.size() == size_t(BOARD_CELLS); }

    void Play(const BoardPos& p) {
        m_Cells[p.x * BOARD_SIZE + p.y] = m_nSide;
        m_Moves.push_back(p);
        m_nSide = m_nSide == CELL_BLACK ? CELL_WHITE : CELL_BLACK;
    }

    bool Matches(const CBoard& board) const {
        for (int c = 0; c < BOARD_CELLS; ++c)
            if (board.GetCell(c / BOARD_SIZE, c % BOARD_SIZE) != m_Cells[c]) return false;
        BoardPos last{-1, -1};
        const int hasLast = board.GetLastMove(&last.x, &last.y);
        return board.GetMoveCount() == int(m_Moves.size()) && board.GetSideToMove() == m_nSide &&
               hasLast == (m_Moves.empty() ? 0 : 1) &&
               (m_Moves.empty() || (last.x == m_Moves.back().x && last.y == m_Moves.back().y));
    }

    // Five or more stones of one colour in a row anywhere, found by looking at every start.
    bool HasFive() const {
        for (int c = 0; c < BOARD_CELLS; ++c)
            for (const BoardPos& d : kDirections)
                if (FiveFrom(c / BOARD_SIZE, c % BOARD_SIZE, d)) return true;
        return false;
    }

    // Whether a stone of side on the empty point (x, y) would make five or more.
    bool MakesFive(int x, int y, int side) const {
        for (const BoardPos& d : kDirections)
            if (1 + Run(x, y, d.x, d.y, side) + Run(x, y, -d.x, -d.y, side) >= 5) return true;
        return false;
    }

    bool CanMakeFive(int side) const {
        for (int c = 0; c < BOARD_CELLS; ++c)
            if (m_Cells[c] == CELL_EMPTY && MakesFive(c / BOARD_SIZE, c % BOARD_SIZE, side))
                return true;
        return false;
    }

  private:
    bool FiveFrom(int x, int y, const BoardPos& d) const {
        const int stone = Cell(x, y);
        if (stone != CELL_BLACK && stone != CELL_WHITE) return false;
        for (int k = 1; k < 5; ++k)
            if (Cell(x + k * d.x, y + k * d.y) != stone) return false;
        return true;
    }

    int Run(int x, int y, int dx, int dy, int side) const {
        int k = 1;
        while (Cell(x + k * dx, y + k * dy) == side)
            ++k;
        return k - 1;
    }

    std::array<int, BOARD_CELLS> m_Cells;
    std::vector<BoardPos> m_Moves;
    int m_nSide = CELL_BLACK;
};

std::mt19937* g_pTicks = nullptr;
DWORD NextTick() {
    return DWORD((*g_pTicks)());
}

// Empty when the chosen point is a legal one that the rank tables allow, else why not. At every
// level a point that makes five outranks all others, and one that blocks a five all the rest.
std::string JudgeChoice(const Model& model, const BoardPos& p, int side) {
    if (!OnBoard(p.x, p.y)) return "a move off the board";
    if (model.Cell(p.x, p.y) != CELL_EMPTY) return "a stone on an occupied point";
    const int opponent = side == CELL_BLACK ? CELL_WHITE : CELL_BLACK;
    if (model.CanMakeFive(side)) return model.MakesFive(p.x, p.y, side) ? "" : "a five passed over";
    if (model.CanMakeFive(opponent) && !model.MakesFive(p.x, p.y, opponent))
        return "a five left unblocked";
    return "";
}

enum class Outcome { GOING_ON, FIVE, FULL_BOARD };

// The side to move chooses and plays; empty when every check held, else what failed.
std::string PlayOneMove(CBoard& board, Model& model, Outcome& outcome) {
    const int side = board.GetSideToMove();
    BoardPos p{-1, -1};
    const int found = board.ChooseMove(&p, side);
    if (!model.Matches(board)) return "choosing a move changed the board";
    if (!found) {
        outcome = Outcome::FULL_BOARD;
        return model.Full() ? "" : "no move with points left";
    }
    const std::string wrong = JudgeChoice(model, p, side);
    if (!wrong.empty()) return wrong;
    if (board.PlaceStone(p.x, p.y, side) != 1) return "an empty point refused the stone";
    model.Play(p);
    if (!model.Matches(board)) return "cells or history differ from the moves played";
    const bool five = model.HasFive();
    if ((board.CheckFive() == 1) != five) return "the five check differs from a plain scan";
    if (five) outcome = Outcome::FIVE;
    return "";
}

} // namespace

std::string CSelfPlaySoak::PlayGame(int level, unsigned seed) {
    std::mt19937 ticks(seed);
    g_pTicks = &ticks;
    SetTickCountOverride(&NextTick);
    CBoard board;
    board.SetLevel(level);
    Model model;
    Outcome outcome = Outcome::GOING_ON;
    std::string failure;
    int move = 0;
    while (failure.empty() && outcome == Outcome::GOING_ON) {
        ++move;
        failure = PlayOneMove(board, model, outcome);
    }
    SetTickCountOverride(nullptr);
    ++m_Tally.games;
    if (!failure.empty()) return failure + " at move " + std::to_string(move);
    m_Tally.moves += board.GetMoveCount();
    if (outcome == Outcome::FULL_BOARD)
        ++m_Tally.fullBoards;
    else if (model.SideToMove() == CELL_WHITE) // black made the five
        ++m_Tally.blackWins;
    else
        ++m_Tally.whiteWins;
    return "";
}
