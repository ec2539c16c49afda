#pragma once
// One side of a game the host runs: told the opponent's moves, it answers with its own.
#include "Referee.h"

#include <string>

class CPlayer {
  public:
    virtual ~CPlayer() = default;
    virtual const std::string& Name() const = 0;
    // Gets ready for a new game on an empty board; false, with the reason, when it cannot.
    virtual bool NewGame(std::string* error) = 0;
    // The player's move after the opponent's (nullptr for the game's first move); false, with
    // the reason, when no move came.
    virtual bool Move(const Point* opponent, Point* own, std::string* error) = 0;
};
