#pragma once
// One brain as a manager sees it: takes the protocol's command lines one at a time and gives the
// answer lines for each. Moves are the engine's player's for the brain's side at its level,
// within the manager's clocks and memory; the opening move is the centre as in the game. The
// board is 15 x 15 and the rule five or more in a row.
#include "Board.h"
#include "MatchInfo.h"
#include "Player.h"
#include "Position.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CBrainSession {
  public:
    // level: one of engine/Levels.h. The seed decides among equal moves (the one-move chooser
    // takes one more at each move); without one, the player takes it from the clock, as the
    // game does. nodes: the most positions a search may visit a move; 0 for no such limit.
    CBrainSession(int level, std::optional<uint32_t> seed, uint64_t nodes = 0);
    CBrainSession(const CBrainSession&) = delete;
    CBrainSession& operator=(const CBrainSession&) = delete;

    // Handles one line (without its end; cut when the reader dropped the rest of a long line) and
    // appends the answer lines, each ending in LF, to replies. False once the brain must exit.
    bool HandleLine(std::string_view line, bool cut, std::string* replies);

  private:
    enum class Block { NONE, BOARD, SWAP2 };
    using Handler = void (CBrainSession::*)(std::string_view args, std::string* replies);

    void HandleBlockLine(std::string_view line, bool cut, std::string* replies);
    void AddBoardLine(std::string_view line);
    void FinishBoard(std::string* replies);

    void Start(std::string_view args, std::string* replies);
    void RectStart(std::string_view args, std::string* replies);
    void Restart(std::string_view args, std::string* replies);
    void Begin(std::string_view args, std::string* replies);
    void Turn(std::string_view args, std::string* replies);
    void BoardCommand(std::string_view args, std::string* replies);
    void Swap2Board(std::string_view args, std::string* replies);
    void TakeBack(std::string_view args, std::string* replies);
    void Info(std::string_view args, std::string* replies);
    void About(std::string_view args, std::string* replies);

    // The brain's move on the current position, after a note on the rule if one is due.
    void AnswerMove(std::string* replies);
    bool ChooseMove(BoardPos* move);
    CPlayer& PlayerFor(const CPosition& position);
    bool FiveToMakeOrStop(Side side);
    size_t MemoryBytes() const;
    void WarnAboutRule(std::string* replies);
    bool Started(std::string* replies) const;

    const int m_nLevel;
    const std::optional<uint32_t> m_nSeed;
    const uint64_t m_nNodes;
    CBoard m_Board;
    // Made at the first move, so that a memory limit sent before it sizes its table; made again
    // when the limit changes.
    std::unique_ptr<CPlayer> m_pPlayer;
    size_t m_nPlayerMemory = 0;
    // Where the player cannot go (a continuous game's markers): the strongest one-move chooser.
    std::unique_ptr<CPlayer> m_pMarkerPlayer;
    CPosition m_Position;
    CPosition m_Incoming; // the position a BOARD block is building
    CMatchInfo m_Info;
    Block m_eBlock = Block::NONE;
    std::string m_BlockError; // why the BOARD block being read cannot be taken; empty if it can
    bool m_bStarted = false;
    bool m_bRuleWarned = false;
    std::string m_WarnedRule;
};
