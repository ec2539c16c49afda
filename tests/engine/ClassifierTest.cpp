#include "Board.h"
#include "ReferenceClassifier.h"
#include "Stones.h"

#include <gtest/gtest.h>
#include <random>

namespace {

struct ClassifyCase {
    const char* name;
    Stones black;
    Stones white;
    BoardPos point;
    int side;
    int expected;
};

// White on the six cells around (7, 7) that are not on the horizontal line.
const Stones kSix = {{7, 6}, {7, 8}, {6, 6}, {8, 8}, {6, 8}, {8, 6}};
const Stones kVerticalClosedFour = {{7, 4}, {7, 5}, {7, 6}};

Stones operator+(Stones a, const Stones& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const ClassifyCase kCases[] = {
    {"EmptyCentreBlack", {}, {}, {7, 7}, CELL_BLACK, PC_OPEN_ONE},
    {"EmptyCentreWhite", {}, {}, {7, 7}, CELL_WHITE, PC_OPEN_ONE},
    {"EmptyCorner", {}, {}, {0, 0}, CELL_BLACK, PC_NONE},
    {"EmptyNextToCornerHasNoRoomBeyond", {}, {}, {1, 1}, CELL_BLACK, PC_NONE},
    {"EmptyNearFarCorner", {}, {}, {13, 13}, CELL_WHITE, PC_NONE},
    {"EmptyFarCorner", {}, {}, {14, 14}, CELL_BLACK, PC_NONE},
    {"EmptyEdgeMiddle", {}, {}, {0, 7}, CELL_BLACK, PC_OPEN_ONE},
    {"EmptyTwoFromCorner", {}, {}, {2, 2}, CELL_BLACK, PC_OPEN_ONE},
    {"FiveAlongTopEdge", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, {}, {0, 0}, CELL_BLACK, PC_FIVE},
    {"OpponentRowIsNothing", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, {}, {0, 0}, CELL_WHITE, PC_NONE},
    {"SixCountsAsFive", {{0, 7}, {1, 7}, {2, 7}, {4, 7}, {5, 7}}, {}, {3, 7}, CELL_BLACK, PC_FIVE},
    {"OpenFour", {{4, 7}, {5, 7}, {6, 7}}, {}, {7, 7}, CELL_BLACK, PC_OPEN_FOUR},
    {"FourClosedByStone", {{4, 7}, {5, 7}, {6, 7}}, {{3, 7}}, {7, 7}, CELL_BLACK, PC_FOUR_ONE},
    {"FourClosedByEdge", {{0, 7}, {1, 7}, {2, 7}}, {}, {3, 7}, CELL_BLACK, PC_FOUR_ONE},
    {"FourClosedAtBothEndsIsNoClass",
     {{4, 7}, {5, 7}, {6, 7}},
     {{3, 7}, {8, 7}},
     {7, 7},
     CELL_BLACK,
     PC_OPEN_ONE},
    {"TwoExtendedFours",
     Stones{{4, 7}, {5, 7}, {6, 7}} + Stones{{7, 3}, {7, 4}, {7, 5}},
     {{3, 7}, {8, 7}},
     {7, 7},
     CELL_BLACK,
     PC_DOUBLE_FOUR},
    {"FourAcrossGapIsNoClass", {{3, 7}, {4, 7}, {5, 7}}, {}, {7, 7}, CELL_BLACK, PC_OPEN_ONE},
    {"FourAcrossGapWithOpenThree",
     {{3, 7}, {4, 7}, {5, 7}, {7, 5}, {7, 6}},
     {},
     {7, 7},
     CELL_BLACK,
     PC_FOUR_THREE},
    {"DoubleThree", {{5, 7}, {6, 7}, {7, 5}, {7, 6}}, {}, {7, 7}, CELL_BLACK, PC_DOUBLE_THREE},
    {"OpenThreeWithOpenOnes", {{5, 7}, {6, 7}}, {}, {7, 7}, CELL_BLACK, PC_THREE_ONE},
    {"OpenThreeAlone", {{5, 7}, {6, 7}}, kSix, {7, 7}, CELL_BLACK, PC_OPEN_THREE},
    {"ClosedFourAndOpenTwo",
     {{4, 7}, {5, 7}, {6, 7}, {7, 8}},
     {{3, 7}},
     {7, 7},
     CELL_BLACK,
     PC_FOUR_OPEN_TWO},
    {"ClosedFourAndClosedThree",
     {{4, 7}, {5, 7}, {6, 7}, {7, 8}, {7, 9}},
     {{3, 7}, {7, 10}},
     {7, 7},
     CELL_BLACK,
     PC_FOUR_CLOSED_THREE},
    {"ClosedFourAlone",
     {{4, 7}, {5, 7}, {6, 7}},
     Stones{{3, 7}} + kSix,
     {7, 7},
     CELL_BLACK,
     PC_CLOSED_FOUR},
    {"ExtensionTieGoesToFrontWithRoom",
     kVerticalClosedFour + Stones{{4, 7}, {6, 7}, {9, 7}},
     {{7, 3}, {3, 7}},
     {7, 7},
     CELL_BLACK,
     PC_FOUR_THREE},
    {"ExtensionTieGoesToFrontWithoutRoom",
     kVerticalClosedFour + Stones{{5, 7}, {8, 7}, {10, 7}},
     {{7, 3}, {11, 7}},
     {7, 7},
     CELL_BLACK,
     PC_FOUR_OPEN_TWO},
    {"LineDoesNotPairWithItself", {{6, 7}, {8, 7}, {10, 7}}, {}, {7, 7}, CELL_BLACK, PC_THREE_ONE},
    {"TriangleRightDown", {{7, 9}, {8, 8}, {9, 7}}, {}, {7, 7}, CELL_BLACK, PC_TRIANGLE},
    {"TriangleLeftDown", {{7, 9}, {6, 8}, {5, 7}}, {}, {7, 7}, CELL_BLACK, PC_TRIANGLE},
    {"TriangleLeftUp", {{7, 5}, {6, 6}, {5, 7}}, {}, {7, 7}, CELL_BLACK, PC_TRIANGLE},
    {"RightUpNeedsGuard", {{7, 5}, {8, 6}, {9, 7}}, {}, {7, 7}, CELL_BLACK, PC_OPEN_TWO},
    {"RightUpGuardedByWhite",
     {{7, 5}, {8, 6}, {9, 7}},
     {{7, 6}, {8, 7}, {7, 8}, {6, 7}},
     {7, 7},
     CELL_BLACK,
     PC_TRIANGLE},
    {"RightUpGuardOnlyWhiteCounts",
     {{7, 6}, {8, 7}, {7, 8}, {6, 7}},
     {{7, 5}, {8, 6}, {9, 7}},
     {7, 7},
     CELL_WHITE,
     PC_OPEN_TWO},
    {"TriangleCornerTaken", {{7, 9}, {8, 8}, {9, 7}}, {{9, 9}}, {7, 7}, CELL_BLACK, PC_CLOSED_TWO},
    {"TriangleCornerOwn", {{7, 9}, {8, 8}, {9, 7}, {9, 9}}, {}, {7, 7}, CELL_BLACK, PC_THREE_ONE},
    {"OpenTwoFalling", {{8, 8}}, {{10, 10}}, {7, 7}, CELL_BLACK, PC_OPEN_TWO},
    {"OpenTwoFallingBack", {{6, 6}}, {{4, 4}}, {7, 7}, CELL_BLACK, PC_OPEN_TWO},
    {"OpenTwoRising", {{8, 6}}, {{10, 4}}, {7, 7}, CELL_BLACK, PC_OPEN_TWO},
    {"OpenTwoHorizontal", {{8, 7}}, {{10, 7}}, {7, 7}, CELL_BLACK, PC_OPEN_TWO},
    {"OpenTwoVertical", {{7, 8}}, {{7, 10}}, {7, 7}, CELL_BLACK, PC_OPEN_TWO},
    {"ClosedTwoAlone", {{8, 7}}, Stones{{9, 7}} + kSix, {7, 7}, CELL_BLACK, PC_CLOSED_TWO},
    {"ClosedThreeAlone",
     {{5, 7}, {6, 7}},
     Stones{{4, 7}} + kSix,
     {7, 7},
     CELL_BLACK,
     PC_CLOSED_THREE},
    {"OwnCellIsNotRead", {{4, 7}, {5, 7}, {6, 7}}, {{7, 7}}, {7, 7}, CELL_BLACK, PC_OPEN_FOUR},
    {"PointOffBoard", {}, {}, {15, 7}, CELL_BLACK, PC_NONE},
    {"SideNeitherColour", {{6, 7}, {8, 7}}, {}, {7, 7}, CELL_EMPTY, PC_NONE},
};

void PrintTo(const ClassifyCase& c, std::ostream* out) {
    *out << c.name;
}

class ClassifyTable : public testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyTable, GivesClass) {
    const ClassifyCase& c = GetParam();
    CBoard board;
    PutStones(board, c.black, CELL_BLACK);
    PutStones(board, c.white, CELL_WHITE);
    EXPECT_EQ(board.ClassifyPoint(c.point.x, c.point.y, c.side), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Classifier, ClassifyTable, testing::ValuesIn(kCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The fast classifier must agree with a literal reading of the rules everywhere: boards of every
// density, every point (occupied ones too), both sides, and now and then a cell holding a value
// that is neither a stone nor empty.
TEST(Classifier, AgreesWithReferenceOnRandomBoards) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        CBoard board;
        const int density = int(random() % 90);
        for (int x = 0; x < BOARD_SIZE; ++x)
            for (int y = 0; y < BOARD_SIZE; ++y) {
                const int roll = int(random() % 100);
                if (roll < density)
                    board.PlaceStone(x, y, roll % 2 ? CELL_BLACK : CELL_WHITE);
                else if (roll == 99)
                    board.PlaceStone(x, y, 5);
            }
        const ReferenceClassifier reference(board);
        for (int x = 0; x < BOARD_SIZE; ++x)
            for (int y = 0; y < BOARD_SIZE; ++y)
                for (int side : {CELL_BLACK, CELL_WHITE})
                    ASSERT_EQ(board.ClassifyPoint(x, y, side), reference.Classify(x, y, side))
                        << "round " << round << " point " << x << "," << y << " side " << side;
    }
}

} // namespace
