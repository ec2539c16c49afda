#include "TunePositions.h"
#include "SearchBoard.h"

#include <sstream>
#include <string>

namespace {

constexpr int OPENING = 6;

TuneFeatures FeaturesOf(const CSearchBoard& board, Side side) {
    TuneFeatures f{};
    const int16_t* points = CSearchBoard::Points();
    for (int p = 0; p < CSearchBoard::POINTS; ++p) {
        const int cell = points[p];
        if (!board.IsEmpty(cell)) continue;
        for (uint32_t rest = board.KindsIndex(side, cell), line = 0; line < 4;
             ++line, rest /= LK_KINDS)
            f.kinds[rest % LK_KINDS] += 1;
        f.threats[board.ThreatOf(side, cell)] += 1;
    }
    return f;
}

bool Quiet(const CSearchBoard& board, Side side) {
    const Side other = Opponent(side);
    return board.Count(side, TH_FIVE) == 0 && board.Count(other, TH_FIVE) == 0 &&
           board.Count(side, TH_OPEN_FOUR) == 0 && board.Count(other, TH_OPEN_FOUR) == 0;
}

} // namespace

void CTunePositions::Read(std::istream& in) {
    std::string line;
    for (int game = 0; std::getline(in, line); ++game) {
        std::istringstream words(line);
        float blackResult = 0;
        if (!(words >> blackResult)) continue;
        std::vector<TunePosition>& into = game % 5 == 4 ? m_Check : m_Train;
        CSearchBoard board;
        Side side = Side::BLACK;
        std::string move;
        while (words >> move) {
            const size_t comma = move.find(',');
            if (comma == std::string::npos) break;
            const int cell =
                CSearchBoard::CellOf(std::stoi(move), std::stoi(move.substr(comma + 1)));
            if (!board.IsEmpty(cell)) break;
            if (board.GetStones() >= OPENING && Quiet(board, side)) {
                const float result = side == Side::BLACK ? blackResult : 1 - blackResult;
                into.push_back(TunePosition{FeaturesOf(board, side),
                                            FeaturesOf(board, Opponent(side)), result});
            }
            board.Place(cell, side);
            side = Opponent(side);
        }
    }
}
