// Whole games through the protocol: the brain against a random legal opponent, and brains of
// different levels against each other. The host judges every move; any fault fails the match.
// Master, the level a brain started without arguments plays, gets 50 ms a move here.
#include "BrainPlayer.h"
#include "GameHost.h"
#include "RandomPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kGames = 20;

struct Tally {
    int wins = 0;
    int losses = 0;
    int draws = 0;
};

// Plays kGames games, first black in the even ones; the tally is first's.
Tally PlayMatch(CPlayer* first, CPlayer* second) {
    Tally tally;
    for (int game = 0; game < kGames; ++game) {
        const bool firstBlack = game % 2 == 0;
        const GameResult result =
            firstBlack ? CGameHost::Play(first, second) : CGameHost::Play(second, first);
        if (result.outcome == GameResult::FAULT) {
            ADD_FAILURE() << "game " << game + 1 << ", move " << result.moves + 1 << ": "
                          << result.fault;
            break;
        }
        if (result.outcome == GameResult::DRAW) {
            ++tally.draws;
            continue;
        }
        const bool blackWon = result.outcome == GameResult::BLACK_WINS;
        ++(blackWon == firstBlack ? tally.wins : tally.losses);
    }
    return tally;
}

void Report(const CPlayer& first, const CPlayer& second, const Tally& tally, double slowestMs) {
    std::cout << first.Name() << " vs " << second.Name() << ": " << tally.wins << " won, "
              << tally.losses << " lost, " << tally.draws << " drawn; slowest reply " << slowestMs
              << " ms\n";
}

void ExpectCleanEnd(CBrainPlayer* brain) {
    std::string error;
    EXPECT_TRUE(brain->Finish(&error)) << error;
}

constexpr int kMasterTurnMs = 50;

struct RandomOpponentCase {
    const char* name;
    std::vector<std::string> args;
    CBrainPlayer::Style style;
    const char* lineEnd;
    int turnMs;
    unsigned opponentSeed;
};

void PrintTo(const RandomOpponentCase& c, std::ostream* os) {
    *os << c.name;
}

class BrainBeatsRandomTest : public testing::TestWithParam<RandomOpponentCase> {};

TEST_P(BrainBeatsRandomTest, WinsNearlyEveryGame) {
    const RandomOpponentCase& c = GetParam();
    CBrainPlayer brain(c.name, c.args, c.style, c.lineEnd, c.turnMs);
    CRandomPlayer opponent(c.opponentSeed);
    const Tally tally = PlayMatch(&brain, &opponent);
    Report(brain, opponent, tally, brain.SlowestReplyMs());
    EXPECT_GE(tally.wins, kGames - 1);
    ExpectCleanEnd(&brain);
}

INSTANTIATE_TEST_SUITE_P(Levels, BrainBeatsRandomTest,
                         testing::Values(RandomOpponentCase{"HardAskedByTurn",
                                                            {"--level", "hard", "--seed", "11"},
                                                            CBrainPlayer::Style::TURN,
                                                            "\n",
                                                            1000,
                                                            5},
                                         RandomOpponentCase{"EasyAskedByBoardWithCrLf",
                                                            {"--level", "easy", "--seed", "12"},
                                                            CBrainPlayer::Style::BOARD,
                                                            "\r\n",
                                                            1000,
                                                            6},
                                         // No level given: Master.
                                         RandomOpponentCase{"MasterByDefault",
                                                            {"--seed", "13"},
                                                            CBrainPlayer::Style::TURN,
                                                            "\n",
                                                            kMasterTurnMs,
                                                            7}),
                         [](const testing::TestParamInfo<RandomOpponentCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(BrainMatchTest, MasterPlaysHardAskedByBoard) {
    CBrainPlayer master("master", {"--level", "master", "--seed", "14"}, CBrainPlayer::Style::BOARD,
                        "\r\n", kMasterTurnMs);
    CBrainPlayer hard("hard", {"--level", "hard", "--seed", "15"}, CBrainPlayer::Style::TURN, "\n");
    const Tally tally = PlayMatch(&master, &hard);
    Report(master, hard, tally, master.SlowestReplyMs());
    EXPECT_EQ(tally.wins + tally.losses + tally.draws, kGames);
    ExpectCleanEnd(&master);
    ExpectCleanEnd(&hard);
}

struct Pairing {
    const char* first;
    const char* second;
};

class BrainLevelsMatchTest : public testing::TestWithParam<Pairing> {};

TEST_P(BrainLevelsMatchTest, PlaysWholeGamesWithoutAFault) {
    const Pairing pairing = GetParam();
    CBrainPlayer first(pairing.first, {"--level", pairing.first, "--seed", "21"},
                       CBrainPlayer::Style::TURN, "\n");
    CBrainPlayer second(pairing.second, {"--level", pairing.second, "--seed", "22"},
                        CBrainPlayer::Style::BOARD, "\r\n");
    const Tally tally = PlayMatch(&first, &second);
    Report(first, second, tally, std::max(first.SlowestReplyMs(), second.SlowestReplyMs()));
    EXPECT_EQ(tally.wins + tally.losses + tally.draws, kGames);
    ExpectCleanEnd(&first);
    ExpectCleanEnd(&second);
}

std::string PairingName(const testing::TestParamInfo<Pairing>& param) {
    return std::string(param.param.first) + "_vs_" + param.param.second;
}

INSTANTIATE_TEST_SUITE_P(Levels, BrainLevelsMatchTest,
                         testing::Values(Pairing{"hard", "easy"}, Pairing{"hard", "normal"},
                                         Pairing{"normal", "easy"}),
                         PairingName);

} // namespace
