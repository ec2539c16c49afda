// The game's rules without a window: every command in every state, the counts, the clock, the
// hint, and Load's side to move, with the computer's thinking answered by hand.
#include "GameSession.h"
#include "Levels.h"
#include "TempDir.h"
#include "Thinker.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kEasy = 0;
constexpr int kHard = 2;

// Records what the session asks of its thinker; the test answers in its place.
class FakeThinker : public CThinker {
  public:
    void Start(CPlayer& player, const CBoard&, Side forSide, const SearchLimits&) override {
        ++starts;
        thinks = player.Thinks();
        side = forSide;
    }
    void Stop() override { ++stops; }

    int starts = 0;
    int stops = 0;
    bool thinks = false;
    Side side = Side::BLACK;
};

enum class State { WELCOME, PLAYING, THINKING, OVER };

const char* NameOf(State state) {
    switch (state) {
    case State::WELCOME:
        return "welcome";
    case State::PLAYING:
        return "playing";
    case State::THINKING:
        return "thinking";
    case State::OVER:
        return "over";
    }
    return "?";
}

// A session in one of its states. Playing and over are at Easy, which answers at once: the human
// (black) has played (7, 7) and the computer has answered; over is the human's five. Thinking is
// at Master after the human's (7, 7), its answer not yet given.
struct Game {
    explicit Game(State state)
        : session(1, state == State::THINKING ? MasterLevel() : kEasy, &thinker,
                  [this](GameSound sound) { sounds.push_back(sound); }) {
        SetUp(state);
        sounds.clear();
    }
    void SetUp(State state) {
        if (state == State::WELCOME) return;
        session.LeaveWelcome();
        const BoardPos centre{7, 7};
        session.Tap(&centre);
        if (state != State::OVER) return;
        // Black's four on row 0, with white's stones where they cannot make five.
        CBoard& board = session.Board();
        board.Reset();
        for (int x = 0; x < 4; ++x) {
            board.PlaceStone(x, 0, CELL_BLACK);
            board.PlaceStone(x, 14, CELL_WHITE);
        }
        board.SetSideToMove(CELL_BLACK);
        const BoardPos five{4, 0};
        EXPECT_EQ(session.Tap(&five).result, GameResult::WON);
    }

    FakeThinker thinker;
    std::vector<GameSound> sounds; // since the set-up
    CGameSession session;
};

struct Expected {
    bool welcome;
    int stones;    // in the history
    int moveCount; // the human's
    bool thinking;
    bool over;
    std::vector<GameSound> sounds;
    int elapsed;
};

struct CommandCase {
    State state;
    const char* command;
    std::function<GameReport(Game&)> run;
    Expected expected;
};

const BoardPos kEmptyPoint{0, 7};
const BoardPos kCentre{7, 7};

GameReport TapEmpty(Game& g) {
    return g.session.Tap(&kEmptyPoint);
}
GameReport TapTaken(Game& g) {
    return g.session.Tap(&kCentre);
}
GameReport TapBeside(Game& g) {
    return g.session.Tap(nullptr);
}
GameReport NewGame(Game& g) {
    return g.session.NewGame();
}
GameReport Back(Game& g) {
    return g.session.Back();
}
GameReport Hint(Game& g) {
    return g.session.Hint();
}
GameReport Tick(Game& g) {
    return g.session.Tick();
}
GameReport ToHard(Game& g) {
    return g.session.ChangeSettings(kHard, 1);
}
GameReport ToEasy(Game& g) {
    return g.session.ChangeSettings(kEasy, 1);
}
// A Load dialog closed without loading anything, by Cancel or by an OK on an empty list.
GameReport LoadNothing(Game& g) {
    g.session.Pause();
    return g.session.EndLoad();
}
GameReport Answer(Game& g) {
    return g.session.TakeAnswer(&kEmptyPoint);
}

using Sounds = std::vector<GameSound>;
const Sounds kQuiet;

// After the set-up: welcome 0 stones; playing 2 stones, 1 of the human's; thinking 1 and 1;
// over 9 stones (4 + 4 + the five), 2 of the human's.
const CommandCase kCommandCases[] = {
    {State::WELCOME, "tap", TapEmpty, {false, 0, 0, false, false, Sounds{GameSound::NEW_GAME}, 0}},
    {State::WELCOME,
     "tap beside",
     TapBeside,
     {false, 0, 0, false, false, Sounds{GameSound::NEW_GAME}, 0}},
    {State::WELCOME, "new game", NewGame, {true, 0, 0, false, true, kQuiet, 0}},
    {State::WELCOME, "back", Back, {true, 0, 0, false, true, kQuiet, 0}},
    {State::WELCOME, "hint", Hint, {true, 0, 0, false, true, kQuiet, 0}},
    {State::WELCOME, "tick", Tick, {true, 0, 0, false, true, kQuiet, 0}},

    {State::PLAYING, "tap", TapEmpty, {false, 4, 2, false, false, Sounds{GameSound::CLICK}, 0}},
    {State::PLAYING, "tap taken", TapTaken, {false, 2, 1, false, false, kQuiet, 0}},
    {State::PLAYING, "tap beside", TapBeside, {false, 2, 1, false, false, kQuiet, 0}},
    {State::PLAYING,
     "new game",
     NewGame,
     {false, 0, 0, false, false, Sounds{GameSound::NEW_GAME}, 0}},
    {State::PLAYING, "back", Back, {false, 0, 1, false, false, Sounds{GameSound::BACK}, 0}},
    {State::PLAYING, "hint", Hint, {false, 2, 1, false, false, kQuiet, 0}},
    {State::PLAYING, "tick", Tick, {false, 2, 1, false, false, kQuiet, 1}},
    {State::PLAYING, "level", ToHard, {false, 2, 1, false, false, kQuiet, 0}},
    {State::PLAYING, "load nothing", LoadNothing, {false, 2, 1, false, false, kQuiet, 0}},
    {State::PLAYING, "stray answer", Answer, {false, 2, 1, false, false, kQuiet, 0}},

    // The computer owes its move: taps and hints wait, the clock runs, the rest stop the search.
    {State::THINKING, "tap", TapEmpty, {false, 1, 1, true, false, kQuiet, 0}},
    {State::THINKING,
     "new game",
     NewGame,
     {false, 0, 0, false, false, Sounds{GameSound::NEW_GAME}, 0}},
    {State::THINKING, "back", Back, {false, 0, 1, false, false, Sounds{GameSound::BACK}, 0}},
    {State::THINKING, "hint", Hint, {false, 1, 1, true, false, kQuiet, 0}},
    {State::THINKING, "tick", Tick, {false, 1, 1, true, false, kQuiet, 1}},
    {State::THINKING, "level", ToEasy, {false, 2, 1, false, false, kQuiet, 0}},
    {State::THINKING, "load nothing", LoadNothing, {false, 1, 1, true, false, kQuiet, 0}},
    {State::THINKING, "answer", Answer, {false, 2, 1, false, false, kQuiet, 0}},

    {State::OVER, "tap", TapEmpty, {false, 9, 2, false, true, kQuiet, 0}},
    {State::OVER, "new game", NewGame, {false, 0, 0, false, false, Sounds{GameSound::NEW_GAME}, 0}},
    {State::OVER, "back", Back, {false, 9, 2, false, true, kQuiet, 0}},
    {State::OVER, "hint", Hint, {false, 9, 2, false, true, kQuiet, 0}},
    {State::OVER, "tick", Tick, {false, 9, 2, false, true, kQuiet, 0}},
    {State::OVER, "load nothing", LoadNothing, {false, 9, 2, false, true, kQuiet, 0}},
};

TEST(GameSessionTest, EveryCommandInEveryState) {
    for (const CommandCase& c : kCommandCases) {
        SCOPED_TRACE(std::string(NameOf(c.state)) + ", " + c.command);
        Game game(c.state);
        c.run(game);
        const CGameSession& s = game.session;
        EXPECT_EQ(s.IsWelcome(), c.expected.welcome);
        EXPECT_EQ(s.Board().GetMoveCount(), c.expected.stones);
        EXPECT_EQ(s.GetMoveCount(), c.expected.moveCount);
        EXPECT_EQ(s.IsThinking(), c.expected.thinking);
        EXPECT_EQ(s.IsGameOver(), c.expected.over);
        EXPECT_EQ(game.sounds, c.expected.sounds);
        EXPECT_EQ(s.GetElapsedSeconds(), c.expected.elapsed);
    }
}

// What a command reports is what the picture must redraw: the board after every change of the
// position, whichever command made it.
TEST(GameSessionTest, EveryChangeOfThePositionIsReported) {
    const struct {
        State state;
        const char* command;
        std::function<GameReport(Game&)> run;
        unsigned changes;
    } cases[] = {
        {State::WELCOME, "tap", TapBeside, CHANGED_BOARD | CHANGED_STATUS | CHANGED_CLOCK},
        {State::PLAYING, "tap", TapEmpty, CHANGED_BOARD | CHANGED_STATUS},
        {State::PLAYING, "back", Back, CHANGED_BOARD},
        {State::PLAYING, "new game", NewGame, CHANGED_BOARD | CHANGED_STATUS | CHANGED_CLOCK},
        {State::PLAYING, "hint", Hint, CHANGED_HINT},
        {State::PLAYING, "tick", Tick, CHANGED_CLOCK},
        {State::PLAYING, "level", ToHard, CHANGED_STATUS},
        {State::THINKING, "answer", Answer, CHANGED_BOARD},
        {State::THINKING, "back", Back, CHANGED_BOARD},
        {State::THINKING, "level", ToEasy, CHANGED_BOARD | CHANGED_STATUS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.state)) + ", " + c.command);
        Game game(c.state);
        EXPECT_EQ(c.run(game).changes & c.changes, c.changes);
    }
}

TEST(GameSessionTest, TheComputerThinksExactlyWhileItOwesAMove) {
    Game game(State::THINKING);
    EXPECT_EQ(game.thinker.starts, 1);
    EXPECT_TRUE(game.thinker.thinks);
    EXPECT_EQ(game.thinker.side, Side::WHITE);
    // A question asked meanwhile stops the search; No starts it again.
    game.session.Pause();
    EXPECT_FALSE(game.session.IsThinking());
    EXPECT_EQ(game.thinker.stops, 1);
    game.session.Resume();
    EXPECT_TRUE(game.session.IsThinking());
    EXPECT_EQ(game.thinker.starts, 2);
    game.session.TakeAnswer(&kEmptyPoint);
    EXPECT_EQ(game.session.Board().GetCell(kEmptyPoint.x, kEmptyPoint.y), CELL_WHITE);
    EXPECT_EQ(game.session.Board().GetSideToMove(), CELL_BLACK);
    // Nothing to resume once it has answered.
    game.session.Pause();
    game.session.Resume();
    EXPECT_EQ(game.thinker.starts, 2);
    // A level that answers at once never starts the thinker.
    Game easy(State::PLAYING);
    EXPECT_EQ(easy.thinker.starts, 0);
}

TEST(GameSessionTest, NewGameAsksOnlyAboutAGameWithMoves) {
    Game welcome(State::WELCOME), playing(State::PLAYING), over(State::OVER);
    EXPECT_FALSE(welcome.session.NewGameAsks());
    EXPECT_TRUE(playing.session.NewGameAsks());
    EXPECT_FALSE(over.session.NewGameAsks());
    // Back to an empty board: New Game does nothing at all, and the counts stay.
    playing.session.Tick();
    playing.session.Back();
    EXPECT_FALSE(playing.session.NewGameAsks());
    playing.sounds.clear();
    playing.session.NewGame();
    EXPECT_TRUE(playing.sounds.empty());
    EXPECT_EQ(playing.session.GetMoveCount(), 1);
    EXPECT_EQ(playing.session.GetElapsedSeconds(), 1);
}

TEST(GameSessionTest, TheComputerOpensWhenTheHumanPlaysSecond) {
    FakeThinker thinker;
    CGameSession session(0, kEasy, &thinker);
    session.LeaveWelcome();
    EXPECT_EQ(session.Board().GetCell(7, 7), CELL_BLACK);
    EXPECT_EQ(session.Board().GetSideToMove(), CELL_WHITE);
    EXPECT_TRUE(session.NewGameAsks());
}

TEST(GameSessionTest, TheClockCountsAnHourRoundAndStopsWithTheGame) {
    Game game(State::PLAYING);
    for (int i = 0; i < 3599; ++i)
        game.session.Tick();
    EXPECT_EQ(game.session.GetElapsedSeconds(), 3599);
    game.session.Tick();
    EXPECT_EQ(game.session.GetElapsedSeconds(), 0);
    Game over(State::OVER);
    EXPECT_EQ(over.session.Tick().changes, unsigned(CHANGED_NOTHING));
}

TEST(GameSessionTest, AHintStaysOnItsPointUntilTheNextTap) {
    Game game(State::PLAYING);
    game.session.Hint();
    BoardPos first{}, later{};
    ASSERT_TRUE(game.session.GetHint(&first));
    EXPECT_EQ(game.session.Board().GetCell(first.x, first.y), CELL_EMPTY);
    for (int i = 0; i < 5; ++i) {
        game.session.Tick();
        game.session.Hint(); // asked again: chosen again, for the same position
    }
    ASSERT_TRUE(game.session.GetHint(&later));
    game.session.Tap(nullptr);
    EXPECT_FALSE(game.session.GetHint(&later));
    // Master's hint is its search's answer, shown when it comes.
    Game master(State::THINKING);
    master.session.TakeAnswer(&kEmptyPoint);
    master.session.Hint();
    EXPECT_TRUE(master.session.IsThinking());
    EXPECT_FALSE(master.session.GetHint(&later));
    const BoardPos answer{3, 3};
    EXPECT_EQ(master.session.TakeAnswer(&answer).changes, unsigned(CHANGED_HINT));
    ASSERT_TRUE(master.session.GetHint(&later));
    EXPECT_EQ(later.x, 3);
    EXPECT_EQ(later.y, 3);
}

TEST(GameSessionTest, TheCountsAreTheHumansStonesSinceNewGame) {
    Game game(State::PLAYING);
    for (int y = 0; y < 3; ++y) {
        const BoardPos p{0, y};
        if (game.session.Board().GetCell(p.x, p.y) == CELL_EMPTY) game.session.Tap(&p);
    }
    const int count = game.session.GetMoveCount();
    EXPECT_GE(count, 3);
    game.session.Back();
    game.session.Back();
    EXPECT_EQ(game.session.GetMoveCount(), count); // Back does not lower it
    game.session.NewGame();
    EXPECT_EQ(game.session.GetMoveCount(), 0);
}

TEST(GameSessionTest, ALastStoneThatFillsTheBoardEndsTheGameDrawn) {
    Game game(State::PLAYING);
    CBoard& board = game.session.Board();
    board.Reset();
    // Runs of two along every row, shifted by two from row to row: no line longer than three.
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (x != 14 || y != 14)
                board.PlaceStone(x, y, (x + 2 * y) % 4 < 2 ? CELL_BLACK : CELL_WHITE);
    board.SetSideToMove(CELL_BLACK);
    const BoardPos last{14, 14};
    const GameReport report = game.session.Tap(&last);
    EXPECT_EQ(report.result, GameResult::DRAWN);
    EXPECT_TRUE(game.session.IsGameOver());
}

// A loaded file brings only its stones: the turn comes from this game's history, as it always
// has, and a reply that the computer still owed counts as made, so a load while it thinks gives
// what the same load gives after its answer.
TEST(GameSessionTest, LoadsSideToMoveIsTheSameWhetherOrNotTheComputerThinks) {
    TempDir dir;
    const std::u16string path = dir.WidePath(u"saved.dat");
    {
        CBoard saved;
        saved.Reset();
        saved.PlaceStone(3, 3, CELL_BLACK);
        ASSERT_TRUE(saved.SaveToFile(path.c_str()));
    }
    const struct {
        const char* name;
        int peopleFirst;
        bool master;
        int sideToMove;
    } cases[] = {
        {"human black, answered", 1, false, CELL_BLACK},
        {"human black, thinking", 1, true, CELL_BLACK},
        {"human white, answered", 0, false, CELL_WHITE},
        {"human white, thinking", 0, true, CELL_WHITE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeThinker thinker;
        CGameSession session(c.peopleFirst, c.master ? MasterLevel() : kEasy, &thinker);
        session.LeaveWelcome();
        session.Tap(&kEmptyPoint);
        EXPECT_EQ(session.IsThinking(), c.master);
        session.Pause();
        ASSERT_TRUE(session.LoadFrom(path.c_str()));
        session.EndLoad();
        EXPECT_FALSE(session.IsThinking());
        EXPECT_FALSE(session.IsGameOver());
        EXPECT_EQ(session.Board().GetCell(3, 3), CELL_BLACK);
        EXPECT_EQ(session.Board().GetSideToMove(), c.sideToMove);
        // The human plays the side to move, and the computer answers with the other.
        const BoardPos next{10, 10};
        session.Tap(&next);
        EXPECT_EQ(session.Board().GetCell(10, 10), c.sideToMove);
    }
}

TEST(GameSessionTest, ALoadThatLoadsNothingIsACancelledLoad) {
    Game game(State::THINKING);
    game.session.Pause();
    EXPECT_FALSE(game.session.LoadFrom(u"/nonexistent/folder/x.dat"));
    game.session.EndLoad();
    EXPECT_TRUE(game.session.IsThinking());
    EXPECT_EQ(game.thinker.starts, 2);
    EXPECT_EQ(game.session.Board().GetSideToMove(), CELL_WHITE); // still the computer's turn
    game.session.TakeAnswer(&kEmptyPoint);
    EXPECT_EQ(game.session.Board().GetCell(kEmptyPoint.x, kEmptyPoint.y), CELL_WHITE);
}

} // namespace

// Black, the human, to move: its four on row 2 ends at (7, 2); white's four on the diagonal ends
// at (13, 13). The hint is black's five, at every level and whoever searches it; a hint chosen
// for white would show white's.
TEST(GameSessionTest, TheHintIsTheHumansBestPointNotTheComputers) {
    for (int level = 0; level < LevelCount(); ++level) {
        SCOPED_TRACE(LevelName(level));
        CGameSession session(1, level, nullptr);
        session.SetMoveLimits(SearchLimits{0, 20000});
        session.LeaveWelcome();
        CBoard& board = session.Board();
        for (int i = 0; i < 4; ++i) {
            board.PlaceStone(3 + i, 2, CELL_BLACK);
            board.PlaceStone(9 + i, 9 + i, CELL_WHITE);
        }
        board.PlaceStone(2, 2, CELL_WHITE);
        board.PlaceStone(8, 8, CELL_BLACK);
        ASSERT_EQ(board.GetSideToMove(), CELL_BLACK);
        session.Hint();
        BoardPos hint{-1, -1};
        ASSERT_TRUE(session.GetHint(&hint));
        EXPECT_EQ(hint.x, 7);
        EXPECT_EQ(hint.y, 2);
    }
}

// At a level that thinks, the hint's search is asked for the human's side, whichever it is.
TEST(GameSessionTest, AThinkingLevelsHintIsSearchedForTheHuman) {
    for (const int peopleFirst : {1, 0}) {
        FakeThinker thinker;
        CGameSession session(peopleFirst, MasterLevel(), &thinker);
        session.LeaveWelcome();
        if (session.IsThinking()) {
            const BoardPos centre{7, 7};
            session.TakeAnswer(&centre);
        }
        const int starts = thinker.starts;
        session.Hint();
        ASSERT_EQ(thinker.starts, starts + 1);
        EXPECT_EQ(thinker.side, peopleFirst ? Side::BLACK : Side::WHITE);
    }
}
