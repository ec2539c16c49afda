// The protocol as managers speak it, exchange by exchange, against the real executable: each case
// sends its lines and expects exactly the answer lines listed; then, as a manager that has read
// them, it closes the input and expects nothing more and a clean exit. Forced positions list
// every acceptable move.
#include "BrainProcess.h"
#include "FivoraVersion.h"
#include "Referee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// One expected answer line: the exact text, a line starting with a word, or any on-board move.
struct Answer {
    enum Kind { EXACT, WORD, ANY_MOVE };
    Kind kind;
    std::vector<std::string> texts; // EXACT: any one of them; WORD: the word

    bool Matches(const std::string& line) const {
        Point p{};
        switch (kind) {
        case EXACT:
            for (const std::string& text : texts)
                if (line == text) return true;
            return false;
        case WORD:
            return line == texts[0] || line.rfind(texts[0] + " ", 0) == 0;
        case ANY_MOVE:
            return CReferee::ParseMove(line, &p);
        }
        return false;
    }
};

Answer Is(std::initializer_list<std::string> texts) {
    return Answer{Answer::EXACT, texts};
}
const Answer kOk = Is({"OK"});
const Answer kError{Answer::WORD, {"ERROR"}};
const Answer kUnknown{Answer::WORD, {"UNKNOWN"}};
const Answer kMessage{Answer::WORD, {"MESSAGE"}};
const Answer kMove{Answer::ANY_MOVE, {}};

struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string input;
    std::vector<Answer> answers;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

struct Stone {
    int x;
    int y;
    int field;
};

std::string Board(const std::vector<Stone>& stones) {
    std::string text = "BOARD\n";
    for (const Stone& s : stones)
        text +=
            std::to_string(s.x) + "," + std::to_string(s.y) + "," + std::to_string(s.field) + "\n";
    return text + "DONE\n";
}

// Every point but the ones listed, in a pattern of both sides without regard to fives.
std::vector<Stone> FullBoardBut(const std::vector<Point>& gaps) {
    std::vector<Stone> stones;
    for (int x = 0; x < CReferee::SIZE; ++x) {
        for (int y = 0; y < CReferee::SIZE; ++y) {
            bool gap = false;
            for (Point p : gaps)
                gap = gap || (p.x == x && p.y == y);
            if (!gap) stones.push_back(Stone{x, y, (x + y / 2) % 2 + 1});
        }
    }
    return stones;
}

const std::string kStart = "START 15\n";
const std::string kAbout =
    "name=\"pbrain-fivora\", version=\"" FIVORA_VERSION "\", author=\"Talvex\"";

// Own open four and the opponent's four: winning comes before blocking.
const std::vector<Stone> kOwnFour = {{3, 7, 1}, {4, 7, 1}, {5, 7, 1}, {6, 7, 1},
                                     {3, 9, 2}, {4, 9, 2}, {5, 9, 2}, {6, 9, 2}};
// The opponent's four with one end taken: the other end is the only defence.
const std::vector<Stone> kOpponentFour = {{3, 7, 2}, {4, 7, 2},  {5, 7, 2},  {6, 7, 2},
                                          {2, 7, 1}, {10, 2, 1}, {12, 12, 1}};
// The opponent's four with a gap, which is the only defence.
const std::vector<Stone> kOpponentBrokenFour = {{3, 7, 2}, {4, 7, 2},  {6, 7, 2},  {7, 7, 2},
                                                {1, 1, 1}, {13, 2, 1}, {12, 12, 1}};
// The own four has markers on both ends, so only blocking the opponent's four at 7,10 is left.
const std::vector<Stone> kMarkedFour = {{3, 7, 1},  {4, 7, 1},  {5, 7, 1},  {6, 7, 1},
                                        {2, 7, 3},  {7, 7, 3},  {2, 10, 1}, {3, 10, 2},
                                        {4, 10, 2}, {5, 10, 2}, {6, 10, 2}};
// The engine answers 9,5 for white here and 7,7 for black, so the answer shows the colour the
// brain took from the counts: five own stones against six make it white.
const std::vector<Stone> kWhiteToMove = {{6, 3, 1}, {6, 4, 2},  {6, 7, 2}, {7, 5, 1},
                                         {7, 6, 2}, {7, 8, 2},  {8, 6, 1}, {8, 7, 2},
                                         {9, 7, 1}, {10, 8, 2}, {10, 9, 1}};

std::vector<Stone> With(std::vector<Stone> stones, Stone extra) {
    stones.push_back(extra);
    return stones;
}

std::vector<Case> ForcedCases() {
    std::vector<Case> cases;
    for (const char* level : {"easy", "normal", "hard", "master"}) {
        const std::vector<std::string> args{"--level", level};
        const std::string suffix = std::string("_") + level;
        cases.push_back({"WinsBeforeBlocking" + suffix,
                         args,
                         kStart + Board(kOwnFour),
                         {kOk, Is({"2,7", "7,7"})}});
        cases.push_back(
            {"BlocksAFour" + suffix, args, kStart + Board(kOpponentFour), {kOk, Is({"7,7"})}});
        cases.push_back({"BlocksABrokenFour" + suffix,
                         args,
                         kStart + Board(kOpponentBrokenFour),
                         {kOk, Is({"5,7"})}});
        cases.push_back({"NeverPlaysOnMarkers" + suffix,
                         args,
                         kStart + Board(kMarkedFour),
                         {kOk, Is({"7,10"})}});
        cases.push_back({"TakesTheLastFreePoint" + suffix,
                         args,
                         kStart + Board(FullBoardBut({{11, 4}})),
                         {kOk, Is({"11,4"})}});
        if (std::string(level) == "master") continue;
        // The one-ply tables differ by colour: their answer shows the colour taken.
        cases.push_back({"PlaysWhiteWhenBehindByAStone" + suffix,
                         args,
                         kStart + Board(kWhiteToMove),
                         {kOk, Is({"9,5"})}});
        cases.push_back({"PlaysBlackWhenLevel" + suffix,
                         args,
                         kStart + Board(With(kWhiteToMove, {0, 14, 1})),
                         {kOk, Is({"7,7"})}});
    }
    return cases;
}

std::vector<Case> ProtocolCases() {
    const std::string longDigits(70000, '1');
    const std::string pad = "TURN 1,1" + std::string(65536 - 8, ' '); // exactly at the limit
    return {
        {"StartsOnFifteenOnly",
         {},
         Lines({"START 20", "START", "START x", "START 15 15", "START -15",
                "START 99999999999999999999999", "START 15"}),
         {kError, kError, kError, kError, kError, kError, kOk}},
        {"RefusesRectangularBoards",
         {},
         Lines({"RECTSTART 15,15", "RECTSTART 30,20", "BEGIN"}),
         {kError, kError, kError}},
        {"FailedStartLeavesNoBoard",
         {},
         Lines({"START 15", "START 19", "BEGIN"}),
         {kOk, kError, kError}},
        {"NeedsStartBeforePlaying",
         {},
         Lines({"BEGIN", "TURN 7,7", "RESTART", "TAKEBACK 7,7", "BOARD", "DONE"}),
         {kError, kError, kError, kError, kError}},
        {"OpensAtTheCentre", {}, Lines({"START 15", "BEGIN"}), {kOk, Is({"7,7"})}},
        {"OpensAtTheCentreOnAnEmptyBoard",
         {},
         Lines({"START 15", "BOARD", "DONE"}),
         {kOk, Is({"7,7"})}},
        {"AnswersATurn", {}, Lines({"START 15", "TURN 0,0"}), {kOk, kMove}},
        {"BeginNeedsAnEmptyBoard",
         {},
         Lines({"START 15", "BEGIN", "BEGIN"}),
         {kOk, Is({"7,7"}), kError}},
        {"RejectsBadTurnsAndKeepsPlaying",
         {},
         Lines({"START 15", "TURN", "TURN 7", "TURN 7,", "TURN ,7", "TURN a,b", "TURN 7,7,7",
                "TURN 7;7", "TURN 15,0", "TURN 0,15", "TURN -1,3", "TURN 99999999999999999999,1",
                "TURN 7,7"}),
         {kOk, kError, kError, kError, kError, kError, kError, kError, kError, kError, kError,
          kError, kMove}},
        // The refused TURN on the brain's own stone leaves it there: taking it back works once.
        {"RefusedTurnChangesNothing",
         {},
         Lines({"START 15", "BEGIN", "TURN 7,7", "TAKEBACK 7,7", "TAKEBACK 7,7"}),
         {kOk, Is({"7,7"}), kError, kOk, kError}},
        {"TakesBackAStone",
         {},
         Lines({"START 15", "BEGIN", "TAKEBACK 7,7", "TAKEBACK 7,7", "TAKEBACK", "TAKEBACK 15,15",
                "TAKEBACK 1,x", "TURN 7,7"}),
         {kOk, Is({"7,7"}), kOk, kError, kError, kError, kError, kMove}},
        {"RestartClearsTheBoard",
         {},
         Lines({"START 15", "BEGIN", "RESTART", "BEGIN"}),
         {kOk, Is({"7,7"}), kOk, Is({"7,7"})}},
        {"StartAgainClearsTheBoard",
         {},
         Lines({"START 15", "BEGIN", "START 15", "BEGIN"}),
         {kOk, Is({"7,7"}), kOk, Is({"7,7"})}},
        {"BoardReplacesThePosition",
         {},
         kStart + "BEGIN\n" + Board({{1, 1, 2}}) + "TAKEBACK 7,7\nTAKEBACK 1,1\n",
         {kOk, Is({"7,7"}), kMove, kError, kOk}},
        // A bad line spoils the block, answered once at DONE; the old position stays.
        {"RejectsBadBoardLines",
         {},
         kStart + "BEGIN\n" +
             Lines({"BOARD", "1,1,1", "abc",   "DONE",    "BOARD", "1,1,4",
                    "DONE",  "BOARD", "1,1,0", "DONE",    "BOARD", "1,1,1",
                    "1,1,2", "DONE",  "BOARD", "15,0,1",  "DONE",  "BOARD",
                    "1,1",   "DONE",  "BOARD", "1,1,1,1", "DONE",  "TAKEBACK 7,7"}),
         {kOk, Is({"7,7"}), kError, kError, kError, kError, kError, kError, kError, kOk}},
        {"RefusesAFullBoard", {}, kStart + Board(FullBoardBut({})), {kOk, kError}},
        // The opponent's stone on the last free point is taken, and then there is no move.
        {"AnswersErrorWhenATurnFillsTheBoard",
         {},
         kStart + Board(FullBoardBut({{0, 0}})) + "TAKEBACK 0,0\nTURN 0,0\nTAKEBACK 0,0\n",
         {kOk, Is({"0,0"}), kOk, kError, kOk}},
        {"AnswersAbout", {}, Lines({"ABOUT"}), {Is({kAbout})}},
        // Lines that come while it thinks wait for the move.
        {"AnswersInOrderAfterAThink",
         {},
         Lines({"INFO timeout_turn 300", "START 15", "TURN 7,7", "ABOUT", "TAKEBACK 7,7"}),
         {kOk, kMove, Is({kAbout}), kOk}},
        {"PlaysAsFastAsItCan",
         {},
         Lines({"INFO timeout_turn 0", "START 15", "TURN 7,7", "INFO time_left -20", "TURN 0,0"}),
         {kOk, kMove, kMove}},
        // The table shrinks to the smallest, grows to the most and back as the limit changes.
        {"SearchesWithinAnyMemoryLimit",
         {},
         Lines({"INFO timeout_turn 100", "INFO max_memory 1", "START 15", "TURN 7,7",
                "INFO max_memory 0", "TURN 0,0", "INFO max_memory 83886080", "TURN 0,14",
                "INFO max_memory -1", "TURN 14,0"}),
         {kOk, kMove, kMove, kMove, kMove}},
        // INFO is never answered, whatever its key or value; ABOUT shows the brain still there.
        {"KeepsQuietOnInfo",
         {},
         Lines({"INFO timeout_turn 1000", "INFO timeout_match 0", "INFO time_left 2147483647",
                "INFO max_memory 4611686018427387903", "INFO time_left -15",
                "INFO time_left 99999999999999999999999", "INFO game_type 1", "INFO rule 0",
                "INFO folder /tmp/a folder", "INFO evaluate 3,4", "INFO max_depth 9",
                "INFO thread_num 4", "INFO", "INFO rule", "INFO rule abc", "ABOUT"}),
         {Is({kAbout})}},
        {"SaysOnceWhichRuleItPlays",
         {},
         Lines({"START 15", "INFO rule 1", "BEGIN", "TURN 0,0", "INFO rule 1", "TURN 0,1",
                "INFO rule 4", "TURN 0,2"}),
         {kOk, kMessage, Is({"7,7"}), kMove, kMove, kMessage, kMove}},
        {"QuotesTheRuleAsSent",
         {},
         Lines({"START 15", "INFO rule 999999999999999999999", "BEGIN"}),
         {kOk,
          Is({"MESSAGE Fivora plays five or more in a row only; it keeps to that instead of rule "
              "999999999999999999999"}),
          Is({"7,7"})}},
        {"PlaysContinuousGamesWithoutAWord",
         {},
         Lines({"START 15", "INFO rule 2", "BEGIN", "INFO rule 0", "TURN 0,0"}),
         {kOk, Is({"7,7"}), kMove}},
        {"AnswersUnknownCommands",
         {},
         Lines({"FOO", "start 15", "Begin", "PLAY 7,7", "SUGGEST 7,7", "DONE", "1,1,1",
                std::string("\x01\xff\x00", 3), "START 15"}),
         {kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kOk}},
        // Each SWAP2BOARD block, stones and all, gets exactly one answer.
        {"AnswersSwap2BoardOnce",
         {},
         Lines({"START 15", "SWAP2BOARD", "DONE", "SWAP2BOARD", "7,7", "8,7", "9,9", "8,8", "8,6",
                "DONE", "BEGIN"}),
         {kOk, kUnknown, kUnknown, Is({"7,7"})}},
        {"IgnoresBlankLines",
         {},
         "\n\n   \n\t\nSTART 15\n\n\nBOARD\n\n7,7,2\n\nDONE\n",
         {kOk, kMove}},
        {"TakesCrLf", {}, "START 15\r\nBEGIN\r\nTURN 0,0\r\n", {kOk, Is({"7,7"}), kMove}},
        {"TakesALoneCr", {}, "START 15\rBEGIN\rABOUT", {kOk, Is({"7,7"}), Is({kAbout})}},
        // A manager that ends BOARD lines with LF and only the line after DONE with CR LF.
        {"TakesMixedLineEnds",
         {},
         "START 15\r\nBOARD\n7,7,2\n8,8,1\nDONE\r\nABOUT\r\n",
         {kOk, kMove, Is({kAbout})}},
        {"ExitsOnEndAndSaysNothingMore", {}, Lines({"START 15", "END", "ABOUT"}), {kOk}},
        {"ExitsOnEndInsideABoard",
         {},
         Lines({"START 15", "BOARD", "1,1,1", "END", "ABOUT"}),
         {kOk}},
        {"ExitsAtTheEndOfInput", {}, Lines({"START 15", "BEGIN"}), {kOk, Is({"7,7"})}},
        {"TakesALineAtTheLimit", {}, kStart + pad + "\n", {kOk, kMove}},
        {"RefusesLongerLinesAndKeepsPlaying",
         {},
         kStart + pad + " \nBEGIN\n",
         {kOk, kError, Is({"7,7"})}},
        {"RefusesAHugeTurn",
         {},
         kStart + "TURN " + longDigits + "\nABOUT\n",
         {kOk, kError, Is({kAbout})}},
        {"KeepsQuietOnAHugeInfo", {}, "INFO folder " + longDigits + "\nABOUT\n", {Is({kAbout})}},
        {"RefusesABoardWithAHugeLine",
         {},
         kStart + "BOARD\n1,1,1\n" + longDigits + "\nDONE\nBEGIN\n",
         {kOk, kError, Is({"7,7"})}},
    };
}

class BrainProtocolTest : public testing::TestWithParam<Case> {};

TEST_P(BrainProtocolTest, AnswersAsExpected) {
    const Case& c = GetParam();
    CBrainProcess brain(c.args);
    ASSERT_TRUE(brain.Running());
    ASSERT_TRUE(brain.Send(c.input));
    // A last line without its end ends at the end of input.
    if (c.input.back() != '\n' && c.input.back() != '\r') brain.CloseInput();
    const std::vector<std::string> lines = brain.ReadToEnd(c.answers.size());
    for (size_t i = 0; i < std::max(lines.size(), c.answers.size()); ++i) {
        if (i >= lines.size()) {
            ADD_FAILURE() << "answer " << i + 1 << " missing";
        } else if (i >= c.answers.size()) {
            ADD_FAILURE() << "unexpected answer " << i + 1 << ": \"" << lines[i] << "\"";
        } else {
            EXPECT_TRUE(c.answers[i].Matches(lines[i]))
                << "answer " << i + 1 << ": \"" << lines[i] << "\"";
        }
    }
    EXPECT_EQ(brain.Wait(), 0);
}

std::string CaseName(const testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Protocol, BrainProtocolTest, testing::ValuesIn(ProtocolCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Forced, BrainProtocolTest, testing::ValuesIn(ForcedCases()), CaseName);

// A manager that stops the brain mid-think: by END, or by closing its input. The move of a
// minute's think is given up, nothing more is written, and the process ends well within the
// wait's bound instead of a minute later.
class BrainStopTest : public testing::TestWithParam<bool> {};

TEST_P(BrainStopTest, EndsWhileThinking) {
    const bool byEnd = GetParam();
    CBrainProcess brain;
    ASSERT_TRUE(brain.Send("INFO timeout_turn 60000\nINFO timeout_match 0\nSTART 15\n"));
    ASSERT_EQ(brain.ReadLine(), "OK");
    ASSERT_TRUE(brain.Send("TURN 7,7\n"));
    if (byEnd) {
        ASSERT_TRUE(brain.Send("END\n"));
    }
    EXPECT_EQ(brain.ReadToEnd(), std::vector<std::string>{});
    EXPECT_EQ(brain.Wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stop, BrainStopTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "ByEnd" : "ByClosedInput";
                         });

} // namespace
