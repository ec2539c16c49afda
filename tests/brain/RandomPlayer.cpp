#include "RandomPlayer.h"

#include <vector>

bool CRandomPlayer::NewGame(std::string*) {
    m_Board.Clear();
    return true;
}

bool CRandomPlayer::Move(const Point* opponent, Point* own, std::string* error) {
    if (opponent != nullptr) m_Board.Place(*opponent, CReferee::WHITE);
    std::vector<Point> free;
    for (int x = 0; x < CReferee::SIZE; ++x)
        for (int y = 0; y < CReferee::SIZE; ++y)
            if (m_Board.IsFree(Point{x, y})) free.push_back(Point{x, y});
    if (free.empty()) {
        *error = "no free point";
        return false;
    }
    *own = free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(m_Random)];
    m_Board.Place(*own, CReferee::BLACK);
    return true;
}
