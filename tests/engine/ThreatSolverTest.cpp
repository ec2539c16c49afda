// Wins by threes, as the threat solver finds them, against the plain board: after the solver's
// first move every point the defender may take still loses to fours, a four in answer being
// blocked before the defender must answer again.
#include "ThreatSolver.h"
#include "PlainBoard.h"
#include "SearchBoard.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int FOURS = 3;
constexpr uint64_t BUDGET = 200000;

bool AttackerStillWins(PlainBoard& plain, int side);

// A point no line of five through it shares with a stone changes nothing: the same as passing.
bool FarFromStones(const PlainBoard& plain, int x, int y) {
    for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -4; dy <= 4; ++dy) {
            const int v = plain.At(x + dx, y + dy);
            if (v == CELL_BLACK || v == CELL_WHITE) return false;
        }
    return true;
}

// The defender to move: whatever it plays, the attacker wins.
bool EveryReplyLoses(PlainBoard& plain, int side) {
    const int defender = 1 - side;
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y) {
            if (plain.At(x, y) != CELL_EMPTY || FarFromStones(plain, x, y)) continue;
            if (plain.MakesFive(x, y, defender)) return false;
            plain.Set(x, y, defender);
            const bool loses = AttackerStillWins(plain, side);
            plain.Set(x, y, CELL_EMPTY);
            if (!loses) return false;
        }
    return true;
}

// A stone of side's there leaves it two points to make five: nothing stops both.
bool MakesTwoFives(PlainBoard& plain, int x, int y, int side) {
    static const int kSteps[4][2] = {{1, 0}, {0, 1}, {1, -1}, {1, 1}};
    plain.Set(x, y, side);
    int fives = 0;
    for (const auto& s : kSteps)
        for (int k = -4; k <= 4; ++k) {
            const int px = x + k * s[0], py = y + k * s[1];
            if (plain.At(px, py) == CELL_EMPTY && plain.MakesFive(px, py, side)) ++fives;
        }
    plain.Set(x, y, CELL_EMPTY);
    return fives >= 2;
}

bool MakesAnOpenFour(PlainBoard& plain, int side) {
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y)
            if (plain.At(x, y) == CELL_EMPTY && MakesTwoFives(plain, x, y, side)) return true;
    return false;
}

// The attacker to move wins by fours, or blocks the defender's one four and the defender, to
// move again, still loses.
bool AttackerStillWins(PlainBoard& plain, int side) {
    const std::vector<BoardPos> threats = plain.Fives(1 - side);
    if (threats.empty() && plain.Fives(side).empty() && MakesAnOpenFour(plain, side)) return true;
    if (plain.WinsByFours(side, FOURS)) return true;
    if (threats.size() != 1) return false;
    plain.Set(threats[0].x, threats[0].y, side);
    const bool wins = EveryReplyLoses(plain, side);
    plain.Set(threats[0].x, threats[0].y, CELL_EMPTY);
    return wins;
}

struct Solved {
    bool wins;
    BoardPos first;
};

void Copy(const PlainBoard& plain, CSearchBoard& board) {
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y)
            if (plain.At(x, y) != CELL_EMPTY)
                board.Place(CSearchBoard::CellOf(x, y), SideOfStone(plain.At(x, y)));
}

Solved SolveThreats(const PlainBoard& plain, int side, int depth) {
    CSearchBoard board;
    Copy(plain, board);
    CThreatSolver solver(board);
    solver.Start(std::chrono::steady_clock::now(), false, nullptr);
    int first = -1;
    const bool wins = solver.FindWinByThreats(SideOfStone(side), depth, BUDGET, &first);
    return Solved{wins, BoardPos{CSearchBoard::XOf(first), CSearchBoard::YOf(first)}};
}

// The first move is the attacker's; then the defender may take any point.
void ExpectWinHolds(PlainBoard& plain, int side, const Solved& solved) {
    ASSERT_EQ(plain.At(solved.first.x, solved.first.y), CELL_EMPTY);
    const std::string before = plain.Picture();
    plain.Set(solved.first.x, solved.first.y, side);
    EXPECT_TRUE(EveryReplyLoses(plain, side))
        << "first move " << solved.first.x << "," << solved.first.y << " in\n"
        << before;
    plain.Set(solved.first.x, solved.first.y, CELL_EMPTY);
}

// Black's two open twos cross at 7,7; white's three, stopped at one end, gives it two fours,
// each blocked without touching black's threes.
PlainBoard CrossingTwos() {
    PlainBoard plain;
    for (const BoardPos p : {BoardPos{5, 7}, {6, 7}, {7, 5}, {7, 6}, {9, 2}})
        plain.Set(p.x, p.y, CELL_BLACK);
    for (const BoardPos p : {BoardPos{10, 2}, {11, 2}, {12, 2}})
        plain.Set(p.x, p.y, CELL_WHITE);
    return plain;
}

TEST(ThreatSolver, ADoubleThreeWinsThoughTheDefenderHasFoursToPlayFirst) {
    PlainBoard plain = CrossingTwos();
    ASSERT_FALSE(plain.WinsByFours(CELL_BLACK, FOURS));
    const Solved solved = SolveThreats(plain, CELL_BLACK, 1);
    ASSERT_TRUE(solved.wins);
    EXPECT_EQ(solved.first.x, 7);
    EXPECT_EQ(solved.first.y, 7);
    ExpectWinHolds(plain, CELL_BLACK, solved);
}

// A "no" from a solve that ran out of positions is not an answer, and the solver says so.
TEST(ThreatSolver, ASolveCutShortBySpentBudgetIsNotComplete) {
    CSearchBoard board;
    Copy(CrossingTwos(), board);
    CThreatSolver solver(board);
    solver.Start(std::chrono::steady_clock::now(), false, nullptr);
    int first = -1;
    EXPECT_FALSE(solver.FindWinByThreats(Side::BLACK, 1, 3, &first));
    EXPECT_FALSE(solver.WasComplete());
    EXPECT_FALSE(solver.FindWinByThreats(Side::WHITE, 1, BUDGET, &first));
    EXPECT_TRUE(solver.WasComplete());
    EXPECT_TRUE(solver.FindWinByThreats(Side::BLACK, 1, BUDGET, &first));
}

// Stones of both sides in turn on the middle 9 x 9, none of them making five.
PlainBoard RandomPosition(std::mt19937& random, int stones) {
    PlainBoard plain;
    for (int placed = 0; placed < stones;) {
        const int x = 3 + int(random() % 9), y = 3 + int(random() % 9);
        const int side = placed % 2 == 0 ? CELL_BLACK : CELL_WHITE;
        if (plain.At(x, y) != CELL_EMPTY || plain.MakesFive(x, y, side)) continue;
        plain.Set(x, y, side);
        ++placed;
    }
    return plain;
}

// Positions drawn from a fixed seed where black wins by one three and fours but not by fours
// alone, some with fours of white's to answer with, some without.
TEST(ThreatSolver, AWinByAThreeHoldsAgainstEveryReply) {
    std::mt19937 random(20261226);
    int withFours = 0, withoutFours = 0;
    constexpr int WANTED = 6;
    for (int trial = 0; trial < 4000 && (withFours < WANTED || withoutFours < WANTED); ++trial) {
        PlainBoard plain = RandomPosition(random, 12 + int(random() % 10));
        if (!plain.Fives(CELL_WHITE).empty() || plain.WinsByFours(CELL_BLACK, FOURS)) continue;
        const bool defenderFours = plain.HasFour(CELL_WHITE);
        int& count = defenderFours ? withFours : withoutFours;
        if (count >= WANTED) continue;
        const Solved solved = SolveThreats(plain, CELL_BLACK, 1);
        if (!solved.wins) continue;
        ++count;
        ExpectWinHolds(plain, CELL_BLACK, solved);
    }
    EXPECT_EQ(withFours, WANTED);
    EXPECT_EQ(withoutFours, WANTED);
}

// Wins by fours as the solver finds them against the plain board's exhaustive search, on
// positions drawn from a fixed seed: every win the plain board finds within a few fours the
// solver finds within as many, and every win the solver reports holds on the plain board, its
// first move included (the solver may also end on an open four, one four more).
TEST(ThreatSolver, FindsExactlyTheWinsByFoursThePlainBoardFinds) {
    std::mt19937 random(20270104);
    int wins = 0, none = 0;
    constexpr int WANTED = 8;
    for (int trial = 0; trial < 3000 && (wins < WANTED || none < WANTED); ++trial) {
        PlainBoard plain = RandomPosition(random, 14 + int(random() % 12));
        if (!plain.Fives(CELL_BLACK).empty() || !plain.Fives(CELL_WHITE).empty()) continue;
        const bool plainWins = plain.WinsByFours(CELL_BLACK, FOURS);
        if ((plainWins ? wins : none) >= WANTED || (!plainWins && !plain.HasFour(CELL_BLACK)))
            continue;
        ++(plainWins ? wins : none);
        CSearchBoard board;
        Copy(plain, board);
        CThreatSolver solver(board);
        solver.Start(std::chrono::steady_clock::now(), false, nullptr);
        int first = -1;
        const bool found = solver.FindWinByFours(Side::BLACK, FOURS, BUDGET, &first);
        ASSERT_TRUE(solver.WasComplete());
        EXPECT_TRUE(found || !plainWins) << "a win the solver missed in\n" << plain.Picture();
        if (!found) continue;
        const int x = CSearchBoard::XOf(first), y = CSearchBoard::YOf(first);
        EXPECT_TRUE(plain.FourWins(x, y, CELL_BLACK, FOURS + 1))
            << "first move " << x << "," << y << " wins nothing in\n"
            << plain.Picture();
    }
    EXPECT_EQ(wins, WANTED);
    EXPECT_EQ(none, WANTED);
}

} // namespace
