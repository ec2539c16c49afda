#pragma once
// The player of a level. A level outside the list plays as the chooser does for a level
// without a rank table of its own.
#include "Player.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

// seed: the choices among equal moves; without one, the clock's. memoryBytes: what a search
// may hold (table and solver cache together); 0 for the default.
std::unique_ptr<CPlayer> MakePlayer(int level, std::optional<uint32_t> seed,
                                    size_t memoryBytes = 0);
