#pragma once
// One game of the human against the computer, apart from any window: the board, whose turn it
// is, the human's move count, the clock's seconds, the end, the hint, the computer's player and
// the rules of every command. Each command says what it changed, so that whoever shows the game
// redraws that, whichever way the command came; questions and pictures are the window's.
#include "Board.h"
#include "Player.h"
#include "SearchLimits.h"

#include <functional>
#include <memory>

class CThinker;

// What a command changed, for the picture.
enum GameChange : unsigned {
    CHANGED_NOTHING = 0,
    CHANGED_BOARD = 1 << 0,  // the stones, the last move, the welcome picture or the end
    CHANGED_STATUS = 1 << 1, // the level name or the move count
    CHANGED_CLOCK = 1 << 2,
    CHANGED_HINT = 1 << 3,
};

enum class GameSound { CLICK, NEW_GAME, BACK };
// Hears each sound at the moment the game makes it: the click before the stone is placed.
using GameSoundSink = std::function<void(GameSound)>;
// The result a command ended the game with, to announce.
enum class GameResult { NONE, WON, LOST, DRAWN };

struct GameReport {
    unsigned changes = CHANGED_NOTHING;
    GameResult result = GameResult::NONE;
};

class CGameSession {
  public:
    // A player that thinks does so through thinker (not owned; nullptr: here, at once).
    CGameSession(int peopleFirst, int level, CThinker* thinker, GameSoundSink sounds = {});
    ~CGameSession();
    CGameSession(const CGameSession&) = delete;
    CGameSession& operator=(const CGameSession&) = delete;

    // The first tap or key: leaves the welcome picture and starts a game.
    GameReport LeaveWelcome();
    // A tap on a point, or beside the grid (nullptr). Ignored while the computer thinks.
    GameReport Tap(const BoardPos* point);
    // True when New Game would throw away a game under way: ask first.
    bool NewGameAsks() const;
    GameReport NewGame();
    GameReport Back();
    GameReport Hint();
    GameReport Tick(); // one second of the clock
    // The settings' game half, after the Setting dialog's OK.
    GameReport ChangeSettings(int level, int peopleFirst);
    // Around a question or a dialog: a running search is stopped and what it was for kept, then
    // started again as it was.
    void Pause();
    GameReport Resume();
    // A Load: Pause, LoadFrom for the file chosen (if any), then EndLoad, which resumes as
    // after a cancel when nothing was loaded.
    bool LoadFrom(const WCHAR* path);
    GameReport EndLoad();
    // The thinker's answer (nullptr: no point was empty).
    GameReport TakeAnswer(const BoardPos* point);
    // Ends any thinking for good, before the game goes away.
    void Stop();

    // How long a thinking player thinks: the window's move unless told otherwise.
    void SetMoveLimits(const SearchLimits& limits) { m_limits = limits; }

    const CBoard& Board() const { return m_board; }
    CBoard& Board() { return m_board; }
    bool IsWelcome() const { return m_bWelcome; }
    bool IsGameOver() const { return m_bGameOver; }
    bool IsThinking() const { return m_thinking != THINK_NONE; }
    int GetLevel() const { return m_nLevel; }
    int GetPeopleFirst() const { return m_nPeopleFirst; }
    int GetMoveCount() const { return m_nMoveCount; }
    int GetElapsedSeconds() const { return m_nElapsedSeconds; }
    // The hint's point while one is shown on an empty point; 0 otherwise.
    int GetHint(BoardPos* point) const;

  private:
    friend class GameSessionTestAccess; // tests start from a given state

    enum Thinking { THINK_NONE, THINK_REPLY, THINK_HINT };

    CPlayer& Player();
    void Think(Thinking purpose);
    Thinking StopThinking();
    GameReport Reply();
    GameReport PlaceReply(const BoardPos* point);
    void ShowHintAt(const BoardPos* point);
    void ForgetHint();
    void TakeBackHumansStone();
    void Sound(GameSound sound) const;

    CBoard m_board;
    CThinker* m_pThinker;
    GameSoundSink m_sounds;
    std::unique_ptr<CPlayer> m_pPlayer;
    int m_nPlayerLevel = -1; // the level m_pPlayer plays
    SearchLimits m_limits;
    bool m_bWelcome = true;
    bool m_bGameOver = true;
    int m_nPeopleFirst;
    int m_nLevel;
    int m_nMoveCount = 0;
    int m_nElapsedSeconds = 0;
    bool m_bShowHint = false;
    BoardPos m_hint{-1, -1};
    Thinking m_thinking = THINK_NONE;
    Thinking m_paused = THINK_NONE; // what a pause stopped, to resume
    bool m_bLoaded = false;         // a file was loaded since the last Pause
};
