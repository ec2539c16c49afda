#include "PlayerFactory.h"
#include "Levels.h"
#include "OnePlyPlayer.h"
#include "PlatformClock.h"
#include "SearchPlayer.h"

std::unique_ptr<CPlayer> MakePlayer(int level, std::optional<uint32_t> seed, size_t memoryBytes) {
    const LevelSpec* row = FindLevel(level);
    if (row == nullptr || !row->searches) return std::make_unique<COnePlyPlayer>(level, seed);
    return std::make_unique<CSearchPlayer>(memoryBytes, seed ? *seed : GetTickCount(), row->style);
}
