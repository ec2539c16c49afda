// The ladder of levels as a player meets it: the levels in order of strength, each searching one
// held to more positions than the one below, Master last and bound by the clock alone; a seeded
// game that replays; and no level, however weak, that misses a five or lets one through.
#include "Levels.h"
#include "Board.h"
#include "ForcedMoves.h"
#include "PlayedGame.h"
#include "PlayerFactory.h"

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

// The level's moves, as white, and Hard's, Hard's seed fixed, until a five or the ply cap.
std::vector<int> PlayAgainstHard(int level, uint32_t seed, int plies) {
    CBoard board;
    for (const BoardPos& p : {BoardPos{7, 7}, BoardPos{8, 6}, BoardPos{6, 8}})
        board.PlaceStone(p.x, p.y, board.GetSideToMove());
    const auto ours = MakePlayer(level, seed, MEMORY);
    const auto hard = MakePlayer(HARD, 7);
    const PlayedGame game = PlayGame(board, *hard, *ours, SearchLimits{}, plies);
    EXPECT_FALSE(game.forfeit) << LevelName(level) << " or Hard had no move or played on a stone";
    return game.moves;
}

// The imperfection follows the seed: the same seed plays the same game, another seed another.
TEST(Levels, ASeededGameOfTheLowestSearchingLevelReplaysMoveForMove) {
    const int level = HARD + 1;
    const std::vector<int> game = PlayAgainstHard(level, 11, 40);
    EXPECT_GE(game.size(), 8u);
    EXPECT_EQ(PlayAgainstHard(level, 11, 40), game);
    EXPECT_NE(PlayAgainstHard(level, 12, 40), game);
}

TEST(Levels, EveryLevelMakesItsFiveAndBlocksAFour) {
    for (int level = 0; level < LevelCount(); ++level) {
        for (const TacticalCase& c : ForcedMoves()) {
            CBoard board;
            PutStones(board, c.black, CELL_BLACK);
            PutStones(board, c.white, CELL_WHITE);
            const auto player = MakePlayer(level, 3, MEMORY);
            player->SetPosition(board);
            SearchLimits limits;
            limits.nodes = 20000; // Master's own budget is the clock's
            BoardPos move{-1, -1};
            ASSERT_EQ(player->Choose(SideOfStone(c.side), limits, &move), 1);
            EXPECT_TRUE(IsOneOf(move, c.answers))
                << LevelName(level) << ", " << c.name << ": played " << move.x << "," << move.y;
        }
    }
}

} // namespace
