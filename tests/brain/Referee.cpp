#include "Referee.h"

void CReferee::Clear() {
    for (auto& column : m_Cells)
        for (Stone& cell : column)
            cell = EMPTY;
    m_nStones = 0;
}

bool CReferee::IsFree(Point p) const {
    return p.x >= 0 && p.x < SIZE && p.y >= 0 && p.y < SIZE && m_Cells[p.x][p.y] == EMPTY;
}

bool CReferee::Place(Point p, Stone stone) {
    if (!IsFree(p)) return false;
    m_Cells[p.x][p.y] = stone;
    ++m_nStones;
    return true;
}

int CReferee::RunLength(Point p, int dx, int dy) const {
    const Stone stone = m_Cells[p.x][p.y];
    int length = 0;
    for (int x = p.x + dx, y = p.y + dy;
         x >= 0 && x < SIZE && y >= 0 && y < SIZE && m_Cells[x][y] == stone; x += dx, y += dy)
        ++length;
    return length;
}

bool CReferee::MakesFive(Point p) const {
    const int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& d : directions)
        if (1 + RunLength(p, d[0], d[1]) + RunLength(p, -d[0], -d[1]) >= 5) return true;
    return false;
}

bool CReferee::ParseMove(std::string_view text, Point* p) {
    int values[2] = {0, 0};
    int index = 0;
    int digits = 0;
    for (char c : text) {
        if (c == ',' && index == 0 && digits > 0) {
            index = 1;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 2) {
            values[index] = values[index] * 10 + (c - '0');
            ++digits;
        } else {
            return false;
        }
    }
    if (index != 1 || digits == 0 || values[0] >= SIZE || values[1] >= SIZE) return false;
    *p = Point{values[0], values[1]};
    return true;
}
