#pragma once
// What a stone on a point would make along one line: the unbroken run through the point and
// what lies past each end of it.
#include <algorithm>
#include <cstdint>

// Line predicates, one bit each.
enum LinePredicate : unsigned {
    LP_FIVE = 1u << 0,
    LP_OPEN_FOUR = 1u << 1,
    LP_CLOSED_FOUR = 1u << 2,
    LP_EXTENDED_FOUR = 1u << 3,
    LP_OPEN_THREE = 1u << 4,
    LP_CLOSED_THREE = 1u << 5,
    LP_EXTENDED_THREE = 1u << 6,
    LP_OPEN_TWO = 1u << 7,
    LP_CLOSED_TWO = 1u << 8,
    LP_OPEN_ONE = 1u << 9,
};

struct LineShape {
    struct End {
        bool open;         // the cell just past the run is on the board and empty
        int32_t extension; // own stones right after that empty cell
        bool beyondOpen;   // the cell past the extension is on the board and empty
    };

    int32_t length; // own stones in the run, the point included
    End back;
    End front;

    // The set of line predicates that hold, as LinePredicate bits.
    unsigned Predicates() const {
        const int ends = int(back.open) + int(front.open);
        const bool roomBeyond = back.beyondOpen || front.beyondOpen;
        const int reach = length + std::max(back.extension, front.extension);
        unsigned p = 0;
        if (length >= 5) p |= LP_FIVE;
        if (reach >= 4) p |= LP_EXTENDED_FOUR;
        if (reach == 3 && HasRoomForExtendedThree()) p |= LP_EXTENDED_THREE;
        if (length == 4)
            p |= ends == 2 ? LP_OPEN_FOUR : (ends == 1 ? LP_CLOSED_FOUR : 0u);
        else if (length == 3)
            p |= ends == 2 ? LP_OPEN_THREE : (ends == 1 ? LP_CLOSED_THREE : 0u);
        else if (length == 2 && roomBeyond)
            p |= ends == 2 ? LP_OPEN_TWO : LP_CLOSED_TWO;
        else if (length == 1 && back.beyondOpen && front.beyondOpen)
            p |= LP_OPEN_ONE;
        return p;
    }

  private:
    // The end with the larger extension (the front on a tie) needs room past it, the other
    // end must be open.
    bool HasRoomForExtendedThree() const {
        return front.extension >= back.extension ? back.open && front.beyondOpen
                                                 : back.beyondOpen && front.open;
    }
};
