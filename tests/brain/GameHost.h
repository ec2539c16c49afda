#pragma once
// Plays one whole game between two players as a manager does, judging every move itself.
#include "Player.h"

#include <string>

struct GameResult {
    enum Outcome { BLACK_WINS, WHITE_WINS, DRAW, FAULT };
    Outcome outcome;
    int moves;
    std::string fault; // who failed and how, for FAULT
};

class CGameHost {
  public:
    static GameResult Play(CPlayer* black, CPlayer* white);
};
