// The brain's moves at Easy to Hard are the engine's: the chooser for the side to move at the
// chosen level, as the game's clock would seed it, with --seed standing for the clock's reading
// at the first move and one more at each next. Also the command line's answers.
#include "Board.h"
#include "BrainProcess.h"
#include "FivoraVersion.h"
#include "PlatformClock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr DWORD kSeed = 4000;
constexpr int kPositions = 100;

DWORD g_nTick = 0;
DWORD FixedTick() {
    return g_nTick;
}

// The position as a BOARD block for the side to move.
std::string BoardBlock(const std::vector<BoardPos>& moves) {
    const size_t toMove = moves.size() % 2;
    std::string block = "BOARD\n";
    for (size_t i = 0; i < moves.size(); ++i)
        block += std::to_string(moves[i].x) + "," + std::to_string(moves[i].y) +
                 (i % 2 == toMove ? ",1\n" : ",2\n");
    return block + "DONE\n";
}

std::string EngineChoice(const std::vector<BoardPos>& moves, int level, DWORD tick) {
    CBoard board;
    board.SetLevel(level);
    for (size_t i = 0; i < moves.size(); ++i)
        board.PlaceStone(moves[i].x, moves[i].y, i % 2 == 0 ? CELL_BLACK : CELL_WHITE);
    g_nTick = tick;
    SetTickCountOverride(FixedTick);
    BoardPos choice{-1, -1};
    board.ChooseMove(&choice, moves.size() % 2 == 0 ? CELL_BLACK : CELL_WHITE);
    SetTickCountOverride(nullptr);
    return std::to_string(choice.x) + "," + std::to_string(choice.y);
}

// Every position of a game the engine plays against itself, its moves taken from each level in
// turn: shaped like real play, so that the levels' rankings come apart now and then.
std::vector<std::vector<BoardPos>> Positions() {
    std::vector<std::vector<BoardPos>> positions;
    std::vector<BoardPos> moves{{7, 7}};
    CBoard board;
    board.PlaceStone(7, 7, CELL_BLACK);
    SetTickCountOverride(FixedTick);
    while (int(positions.size()) < kPositions) {
        positions.push_back(moves);
        const int side = moves.size() % 2 == 0 ? CELL_BLACK : CELL_WHITE;
        board.SetLevel(int(moves.size() % 3));
        g_nTick = DWORD(moves.size());
        BoardPos move{};
        if (!board.ChooseMove(&move, side)) break;
        board.PlaceStone(move.x, move.y, side);
        moves.push_back(move);
    }
    SetTickCountOverride(nullptr);
    return positions;
}

std::vector<std::string> BrainChoices(const std::vector<std::string>& levelArgs) {
    std::vector<std::string> args = levelArgs;
    args.insert(args.end(), {"--seed", std::to_string(kSeed)});
    CBrainProcess brain(args);
    std::string input = "START 15\n";
    for (const std::vector<BoardPos>& moves : Positions())
        input += BoardBlock(moves);
    brain.Send(input);
    // Every answer read before the input closes, as a manager reads them: a closed input ends
    // the brain.
    std::vector<std::string> lines = brain.ReadToEnd(Positions().size() + 1);
    EXPECT_EQ(brain.Wait(), 0);
    if (!lines.empty() && lines.front() == "OK") lines.erase(lines.begin());
    return lines;
}

std::vector<std::string> EngineChoices(int level) {
    std::vector<std::string> choices;
    DWORD tick = kSeed;
    for (const std::vector<BoardPos>& moves : Positions())
        choices.push_back(EngineChoice(moves, level, tick++));
    return choices;
}

TEST(BrainChoiceTest, PlaysTheEnginesMoveAtEachLevel) {
    const std::vector<std::string> easy = EngineChoices(0);
    const std::vector<std::string> normal = EngineChoices(1);
    const std::vector<std::string> hard = EngineChoices(2);
    // The positions tell every two levels apart.
    ASSERT_NE(easy, normal);
    ASSERT_NE(normal, hard);
    ASSERT_NE(easy, hard);
    EXPECT_EQ(BrainChoices({"--level", "easy"}), easy);
    EXPECT_EQ(BrainChoices({"--level", "normal"}), normal);
    EXPECT_EQ(BrainChoices({"--level", "hard"}), hard);
}

struct CommandLine {
    std::vector<std::string> args;
    int status;
    std::string firstLine; // of standard output; empty when nothing is written there
};

// The members one by one: printing the bytes of the whole would read its padding.
void PrintTo(const CommandLine& line, std::ostream* os) {
    for (const std::string& arg : line.args)
        *os << arg << ' ';
    *os << "-> " << line.status << " \"" << line.firstLine << '"';
}

class BrainCommandLineTest : public testing::TestWithParam<CommandLine> {};

TEST_P(BrainCommandLineTest, AnswersAsDocumented) {
    CBrainProcess brain(GetParam().args);
    const std::vector<std::string> lines = brain.ReadToEnd();
    EXPECT_EQ(brain.Wait(), GetParam().status);
    EXPECT_EQ(lines.empty() ? "" : lines.front(), GetParam().firstLine);
}

INSTANTIATE_TEST_SUITE_P(
    Options, BrainCommandLineTest,
    testing::Values(
        CommandLine{
            {"--help"},
            0,
            "Usage: pbrain-fivora [--level easy|normal|hard|skilled|strong|expert|elite|master]"},
        CommandLine{{"--version"}, 0, "pbrain-fivora " FIVORA_VERSION},
        CommandLine{{"--seed", "4294967295", "--level", "normal"}, 0, ""},
        CommandLine{{"--level", "master"}, 0, ""}, CommandLine{{"--level", "Master"}, 2, ""},
        CommandLine{{"--level"}, 2, ""}, CommandLine{{"--level", "grandmaster"}, 2, ""},
        CommandLine{{"--nodes", "1300000", "--level", "elite"}, 0, ""},
        CommandLine{{"--nodes", "0"}, 2, ""}, CommandLine{{"--seed", "-1"}, 2, ""},
        CommandLine{{"--seed", "4294967296"}, 2, ""}, CommandLine{{"--seed", "12x"}, 2, ""},
        CommandLine{{"--fast"}, 2, ""}));

} // namespace
