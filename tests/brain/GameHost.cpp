#include "GameHost.h"

#include <utility>

namespace {

GameResult Fault(int moves, std::string reason) {
    return GameResult{GameResult::FAULT, moves, std::move(reason)};
}

} // namespace

GameResult CGameHost::Play(CPlayer* black, CPlayer* white) {
    std::string error;
    if (!black->NewGame(&error) || !white->NewGame(&error)) return Fault(0, error);
    CReferee referee;
    CPlayer* players[2] = {black, white};
    Point last{};
    for (int moves = 0;; ++moves) {
        CPlayer* player = players[moves % 2];
        const CReferee::Stone stone = moves % 2 == 0 ? CReferee::BLACK : CReferee::WHITE;
        Point move{};
        if (!player->Move(moves == 0 ? nullptr : &last, &move, &error)) return Fault(moves, error);
        if (!referee.Place(move, stone))
            return Fault(moves, player->Name() + " played on a taken point " +
                                    std::to_string(move.x) + "," + std::to_string(move.y));
        if (referee.MakesFive(move))
            return GameResult{stone == CReferee::BLACK ? GameResult::BLACK_WINS
                                                       : GameResult::WHITE_WINS,
                              moves + 1, ""};
        if (referee.Full()) return GameResult{GameResult::DRAW, moves + 1, ""};
        last = move;
    }
}
