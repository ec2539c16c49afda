// The ladder of levels as a player meets it: the levels in order of strength, each searching one
// held to more positions than the one below, Master last and bound by the clock alone; a seeded
// game that replays; and no level, however weak, that misses a five or lets one through.
#include "Levels.h"
#include "Board.h"
#include "PlayerFactory.h"
#include "Stones.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int HARD = 2;
constexpr size_t MEMORY = size_t(1) << 20;

TEST(Levels, TheLadderRisesFromTheOneMoveLevelsToMaster) {
    const std::vector<std::string> names = {"Easy",   "Normal", "Hard",  "Skilled",
                                            "Strong", "Expert", "Elite", "Master"};
    ASSERT_EQ(LevelCount(), int(names.size()));
    EXPECT_EQ(MasterLevel(), LevelCount() - 1);
    uint64_t below = 0;
    for (int level = 0; level < LevelCount(); ++level) {
        const LevelSpec& row = *FindLevel(level);
        EXPECT_EQ(LevelName(level), names[size_t(level)]);
        EXPECT_EQ(row.searches, level > HARD) << row.name;
        EXPECT_EQ(MakePlayer(level, 1)->Thinks(), row.searches) << row.name;
        if (!row.searches || level == MasterLevel()) continue;
        EXPECT_GT(row.style.nodes, below) << row.name << " holds no more positions than below";
        below = row.style.nodes;
    }
    const SearchStyle& master = FindLevel(MasterLevel())->style;
    EXPECT_EQ(master.nodes, 0u);
    EXPECT_EQ(master.evalNoise + master.rootNoise + master.threatDepth, 0) << "Master at its best";
    EXPECT_EQ(FindLevel(LevelCount()), nullptr);
    EXPECT_EQ(FindLevel(-1), nullptr);
    EXPECT_STREQ(LevelName(LevelCount()), "");
}

// The level's moves and Hard's, Hard's seed fixed, until a five or the ply cap.
std::vector<int> PlayAgainstHard(int level, uint32_t seed, int plies) {
    CBoard board;
    for (const BoardPos& p : {BoardPos{7, 7}, BoardPos{8, 6}, BoardPos{6, 8}})
        board.PlaceStone(p.x, p.y, board.GetSideToMove());
    const auto ours = MakePlayer(level, seed, MEMORY);
    const auto hard = MakePlayer(HARD, 7);
    std::vector<int> moves;
    while (int(moves.size()) < plies && !board.CheckFive()) {
        const Side side = SideOfStone(board.GetSideToMove());
        CPlayer& player = side == Side::WHITE ? *ours : *hard;
        player.SetPosition(board);
        BoardPos move{-1, -1};
        if (!player.Choose(side, SearchLimits{}, &move)) break;
        EXPECT_EQ(board.PlaceStone(move.x, move.y, StoneOf(side)), 1);
        moves.push_back(move.x * BOARD_SIZE + move.y);
    }
    return moves;
}

// The imperfection follows the seed: the same seed plays the same game, another seed another.
TEST(Levels, ASeededGameOfTheLowestSearchingLevelReplaysMoveForMove) {
    const int level = HARD + 1;
    const std::vector<int> game = PlayAgainstHard(level, 11, 40);
    EXPECT_GE(game.size(), 8u);
    EXPECT_EQ(PlayAgainstHard(level, 11, 40), game);
    EXPECT_NE(PlayAgainstHard(level, 12, 40), game);
}

struct ForcedCase {
    const char* name;
    Stones black;
    Stones white;
    int side;
    std::vector<BoardPos> answers; // any of these is right
};

const ForcedCase kForced[] = {
    {"a five at the open end",
     {{3, 7}, {4, 7}, {5, 7}, {6, 7}},
     {{2, 7}, {9, 9}, {10, 3}},
     CELL_BLACK,
     {{7, 7}}},
    {"a five in the gap",
     {{3, 3}, {4, 4}, {6, 6}, {7, 7}},
     {{9, 1}, {9, 2}, {9, 3}},
     CELL_BLACK,
     {{5, 5}}},
    {"a five rather than the block of the opponent's",
     {{3, 7}, {4, 7}, {5, 7}, {6, 7}},
     {{3, 9}, {4, 9}, {5, 9}, {6, 9}, {2, 7}},
     CELL_WHITE,
     {{7, 9}, {2, 9}}},
    {"the block of a four",
     {{7, 3}, {7, 4}, {7, 5}, {7, 6}},
     {{7, 2}, {8, 8}, {2, 2}},
     CELL_WHITE,
     {{7, 7}}},
    {"the block of a broken four before an own open three",
     {{2, 10}, {3, 10}, {5, 10}, {6, 10}},
     {{6, 6}, {8, 8}, {7, 7}},
     CELL_WHITE,
     {{4, 10}}},
};

TEST(Levels, EveryLevelMakesItsFiveAndBlocksAFour) {
    for (int level = 0; level < LevelCount(); ++level) {
        for (const ForcedCase& c : kForced) {
            CBoard board;
            PutStones(board, c.black, CELL_BLACK);
            PutStones(board, c.white, CELL_WHITE);
            const auto player = MakePlayer(level, 3, MEMORY);
            player->SetPosition(board);
            SearchLimits limits;
            limits.nodes = 20000; // Master's own budget is the clock's
            BoardPos move{-1, -1};
            ASSERT_EQ(player->Choose(SideOfStone(c.side), limits, &move), 1);
            bool right = false;
            for (const BoardPos& a : c.answers)
                right = right || (a.x == move.x && a.y == move.y);
            EXPECT_TRUE(right) << LevelName(level) << ", " << c.name << ": played " << move.x << ","
                               << move.y;
        }
    }
}

} // namespace
