#pragma once
// A pbrain-fivora process as one side of a game, driven the way managers drive brains: INFO lines
// before each game and each move, then either TURN (and BEGIN) for every move, or the whole
// position as a BOARD block before every move.
#include "BrainProcess.h"
#include "Player.h"

#include <string>
#include <vector>

class CBrainPlayer : public CPlayer {
  public:
    enum class Style { TURN, BOARD };

    // lineEnd is what ends each line sent: "\n" or "\r\n"; turnMs the limit a move that INFO
    // announces.
    CBrainPlayer(std::string name, const std::vector<std::string>& args, Style style,
                 std::string lineEnd, int turnMs = 1000);
    const std::string& Name() const override { return m_Name; }
    bool NewGame(std::string* error) override;
    bool Move(const Point* opponent, Point* own, std::string* error) override;
    // Sends END; false, with the reason, unless the brain then exits at once with status 0.
    bool Finish(std::string* error);
    // The longest wait for an answer so far, in milliseconds.
    double SlowestReplyMs() const { return m_nSlowestMs; }

  private:
    bool Ask(const std::string& command, std::string* reply, std::string* error);
    std::string BoardBlock() const;

    std::string m_Name;
    CBrainProcess m_Process;
    Style m_eStyle;
    std::string m_LineEnd;
    int m_nTurnMs;
    bool m_bStarted = false;
    std::vector<Point> m_Own;
    std::vector<Point> m_Opponent;
    double m_nSlowestMs = 0;
};
