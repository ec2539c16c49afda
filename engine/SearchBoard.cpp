#include "SearchBoard.h"
#include "Evaluation.h"
#include "PlatformDebug.h"
#include "ZobristKeys.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int KIND_CASES = LK_KINDS * LK_KINDS * LK_KINDS * LK_KINDS;
// A line's weight in a point's index into the ratings: the kinds' place values.
static_assert(LK_KINDS == 9, "the weights count in nines");
constexpr uint32_t LINE_WEIGHT[4] = {1, 9, 81, 729};

} // namespace

// The threat and score of a point from the kinds of its four lines, for every mix of kinds, as
// the evaluation's weights make them.
struct CSearchBoard::Ratings {
    struct Rating {
        int32_t score;
        int32_t attack;
        uint8_t threat;
    };
    Rating rating[KIND_CASES];
    // Both sides' line kinds of a neighbourhood, white's in the low half: four of them, each
    // weighted by its line's place, add up to both sides' indexes into the ratings at once.
    uint32_t kinds[CLinePatterns::CODES];

    Ratings() {
        const EvalWeights& weights = CEvaluation::Weights();
        for (int index = 0; index < KIND_CASES; ++index) {
            int count[LK_KINDS] = {};
            int sum = 0, attack = 0;
            for (int line = 0, rest = index; line < 4; ++line, rest /= LK_KINDS) {
                const int kind = rest % LK_KINDS;
                ++count[kind];
                sum += weights.line[kind];
                attack += weights.attackLine[kind];
            }
            const int t = ThreatOf(count);
            rating[index] = Rating{sum + weights.threatBonus[t],
                                   attack + weights.attackThreatBonus[t], uint8_t(t)};
        }
        const uint8_t* white = CLinePatterns::KindsOf(0);
        const uint8_t* black = CLinePatterns::KindsOf(1);
        for (unsigned code = 0; code < CLinePatterns::CODES; ++code)
            kinds[code] = uint32_t(white[code]) | uint32_t(black[code]) << 16;
    }

    static int ThreatOf(const int count[LK_KINDS]) {
        if (count[LK_FIVE] > 0) return TH_FIVE;
        if (count[LK_OPEN_FOUR] > 0 || count[LK_FOUR] >= 2) return TH_OPEN_FOUR;
        if (count[LK_FOUR] > 0) return count[LK_OPEN_THREE] > 0 ? TH_FOUR_THREE : TH_FOUR;
        if (count[LK_OPEN_THREE] >= 2) return TH_DOUBLE_THREE;
        return count[LK_OPEN_THREE] > 0 ? TH_THREE : TH_NONE;
    }
};

namespace {

struct PointList {
    int16_t cells[CSearchBoard::POINTS];
    PointList() {
        for (int p = 0; p < CSearchBoard::POINTS; ++p)
            cells[p] = int16_t(CSearchBoard::CellOf(p / 15, p % 15));
    }
};

// For each point, the points on its four lines within four of it, in board order.
struct NearLists {
    static constexpr int MOST = 32;
    int16_t cells[CSearchBoard::POINTS][MOST];
    int8_t count[CSearchBoard::POINTS];
    NearLists() {
        for (int p = 0; p < CSearchBoard::POINTS; ++p) {
            const int cell = CSearchBoard::CellOf(p / 15, p % 15);
            count[p] = 0;
            for (int q = 0; q < CSearchBoard::POINTS; ++q) {
                const int other = CSearchBoard::CellOf(q / 15, q % 15);
                if (other != cell && CSearchBoard::SharesLine(cell, other))
                    cells[p][count[p]++] = int16_t(other);
            }
        }
    }
};

unsigned CellValue(Side side) {
    return side == Side::BLACK ? CLinePatterns::BLACK : CLinePatterns::WHITE;
}

} // namespace

const CSearchBoard::Ratings& CSearchBoard::TheRatings() {
    static const Ratings ratings;
    return ratings;
}

const int16_t* CSearchBoard::Points() {
    static const PointList list;
    return list.cells;
}

CSearchBoard::CSearchBoard() {
    Clear();
}

void CSearchBoard::Clear() {
    std::memset(m_Cell, CLinePatterns::OFF, sizeof m_Cell);
    std::memset(m_Near, 0, sizeof m_Near);
    std::memset(m_Threat, TH_NONE, sizeof m_Threat);
    std::memset(m_Score, 0, sizeof m_Score);
    std::memset(m_nCount, 0, sizeof m_nCount);
    m_nScoreSum[0] = m_nScoreSum[1] = 0;
    m_nHash = 0;
    m_nStones = 0;
    m_nUndo = 0;
    const int16_t* points = Points();
    for (int p = 0; p < POINTS; ++p)
        m_Cell[points[p]] = CLinePatterns::EMPTY;
    const Ratings& ratings = TheRatings();
    for (int p = 0; p < POINTS; ++p) {
        const int cell = points[p];
        Recode(cell, ratings);
        m_nCount[0][TH_NONE]++;
        m_nCount[1][TH_NONE]++;
        Refresh(cell, ratings);
    }
}

// Works a point's neighbourhoods, kinds and index out from the cells around it.
void CSearchBoard::Recode(int cell, const Ratings& ratings) {
    m_Index[cell] = 0;
    for (int line = 0; line < 4; ++line) {
        unsigned code = 0;
        for (int step = -4; step <= 4; ++step)
            if (step != 0)
                code |= unsigned(m_Cell[cell + step * STEPS[line]])
                        << (2 * CLinePatterns::SlotOf(step));
        m_Code[cell][line] = uint16_t(code);
        m_LineKinds[cell][line] = ratings.kinds[code];
        m_Index[cell] += ratings.kinds[code] * LINE_WEIGHT[line];
    }
}

void CSearchBoard::Rate(int side, int cell, int threat, int score) {
    if (m_Threat[side][cell] == threat && m_Score[side][cell] == score) return;
    --m_nCount[side][m_Threat[side][cell]];
    ++m_nCount[side][threat];
    m_nScoreSum[side] += score - m_Score[side][cell];
    m_Threat[side][cell] = uint8_t(threat);
    m_Score[side][cell] = score;
}

void CSearchBoard::Refresh(int cell, const Ratings& ratings) {
    if (!IsEmpty(cell)) {
        Rate(0, cell, TH_NONE, 0);
        Rate(1, cell, TH_NONE, 0);
        return;
    }
    const Ratings::Rating& white = ratings.rating[SideIndex(0, cell)];
    const Ratings::Rating& black = ratings.rating[SideIndex(1, cell)];
    Rate(0, cell, white.threat, white.score);
    Rate(1, cell, black.threat, black.score);
}

// Writes value (a stone or empty) into the cell and into the empty points' neighbourhoods that
// see it, and keeps what they were in saved when there is one. Only the one line through the
// cell changes for each of them: its kinds are looked up again, and the point's index moves by
// the difference, both sides' halves at once.
void CSearchBoard::Mark(int cell, int value, Saved* saved) {
    m_Cell[cell] = uint8_t(value);
    const Ratings& ratings = TheRatings();
    const uint32_t* kinds = ratings.kinds;
    Refresh(cell, ratings);
    for (int line = 0; line < 4; ++line)
        for (int dir = -1; dir <= 1; dir += 2)
            for (int k = 1; k <= 4; ++k) {
                const int other = cell + dir * k * STEPS[line];
                if (m_Cell[other] == CLinePatterns::OFF) break;
                if (!IsEmpty(other)) continue;
                if (saved != nullptr) *saved++ = SavedOf(other, line);
                const int shift = 2 * CLinePatterns::SlotOf(-dir * k);
                const unsigned code = (m_Code[other][line] & ~(3u << shift)) | unsigned(value)
                                                                                   << shift;
                m_Code[other][line] = uint16_t(code);
                m_Index[other] += (kinds[code] - m_LineKinds[other][line]) * LINE_WEIGHT[line];
                m_LineKinds[other][line] = kinds[code];
                Refresh(other, ratings);
            }
}

CSearchBoard::Saved CSearchBoard::SavedOf(int cell, int line) const {
    return Saved{m_LineKinds[cell][line],
                 m_Index[cell],
                 {m_Score[0][cell], m_Score[1][cell]},
                 m_Code[cell][line],
                 {m_Threat[0][cell], m_Threat[1][cell]}};
}

void CSearchBoard::Restore(int cell, int line, const Saved& saved) {
    m_LineKinds[cell][line] = saved.kinds;
    m_Index[cell] = saved.index;
    m_Code[cell][line] = saved.code;
    for (int side = 0; side < 2; ++side) {
        m_Score[side][cell] = saved.score[side];
        m_Threat[side][cell] = saved.threat[side];
    }
}

// Each stone keeps what it changed, so taking it back copies that back instead of working the
// ratings out again. A stone's own neighbourhoods are left as they were while it stands: once
// the stones after it are gone they are right again.
void CSearchBoard::Place(int cell, Side side) {
    Touch(cell, StoneOf(side), 1);
    Undo& undo = m_Undo[m_nUndo++];
    undo.cell = int16_t(cell);
    undo.own = SavedOf(cell, 0);
    std::memcpy(undo.count, m_nCount, sizeof m_nCount);
    undo.scoreSum[0] = m_nScoreSum[0];
    undo.scoreSum[1] = m_nScoreSum[1];
    Mark(cell, int(CellValue(side)), undo.around);
}

void CSearchBoard::Remove(int cell) {
    PLATFORM_ASSERT(m_nUndo > 0 && m_Undo[m_nUndo - 1].cell == cell,
                    "stones come off the search board in the reverse of their order");
    Touch(cell, StoneAt(cell), -1);
    const Undo& undo = m_Undo[--m_nUndo];
    m_Cell[cell] = CLinePatterns::EMPTY;
    Restore(cell, 0, undo.own);
    std::memcpy(m_nCount, undo.count, sizeof m_nCount);
    m_nScoreSum[0] = undo.scoreSum[0];
    m_nScoreSum[1] = undo.scoreSum[1];
    const Saved* saved = undo.around;
    for (int line = 0; line < 4; ++line)
        for (int dir = -1; dir <= 1; dir += 2)
            for (int k = 1; k <= 4; ++k) {
                const int other = cell + dir * k * STEPS[line];
                if (m_Cell[other] == CLinePatterns::OFF) break;
                if (IsEmpty(other)) Restore(other, line, *saved++);
            }
}

// The hash, the stone count and the nearness a stone adds (by 1) or takes away (by -1).
void CSearchBoard::Touch(int cell, int stone, int by) {
    m_nHash ^= CZobristKeys::Of(PointOf(cell), stone);
    m_nStones += by;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            m_Near[cell + dx * STRIDE + dy] = uint8_t(m_Near[cell + dx * STRIDE + dy] + by);
}

int CSearchBoard::AttackOf(Side side, int cell) const {
    return TheRatings().rating[SideIndex(IndexOf(side), cell)].attack;
}

int CSearchBoard::Find(Side side, int threat) const {
    if (Count(side, threat) == 0) return -1;
    const int16_t* points = Points();
    for (int p = 0; p < POINTS; ++p)
        if (IsEmpty(points[p]) && ThreatOf(side, points[p]) == threat) return points[p];
    return -1;
}

int CSearchBoard::FindFiveNear(Side side, int cell) const {
    int count = 0;
    const int16_t* near = Near(cell, &count);
    for (int i = 0; i < count; ++i)
        if (IsEmpty(near[i]) && ThreatOf(side, near[i]) == TH_FIVE) return near[i];
    return -1;
}

const int16_t* CSearchBoard::Near(int cell, int* count) {
    static const NearLists lists;
    const int point = PointOf(cell);
    *count = lists.count[point];
    return lists.cells[point];
}

bool CSearchBoard::SharesLine(int a, int b) {
    const int dx = XOf(b) - XOf(a), dy = YOf(b) - YOf(a);
    const int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    if (ax > 4 || ay > 4) return false;
    return dx == 0 || dy == 0 || ax == ay;
}
