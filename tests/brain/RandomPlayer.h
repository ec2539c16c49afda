#pragma once
// An opponent that plays a uniformly random free point, reproducibly from its seed.
#include "Player.h"

#include <random>

class CRandomPlayer : public CPlayer {
  public:
    explicit CRandomPlayer(unsigned seed) : m_Random(seed), m_Name("random") {}
    const std::string& Name() const override { return m_Name; }
    bool NewGame(std::string* error) override;
    bool Move(const Point* opponent, Point* own, std::string* error) override;

  private:
    std::mt19937 m_Random;
    std::string m_Name;
    CReferee m_Board;
};
