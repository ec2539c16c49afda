#pragma once
// How a search's memory is shared out, the one place that sizes it: the threat solver's cache
// first, the transposition table the rest, each a power of two.
#include <cstddef>

class CSearchMemory {
  public:
    static constexpr size_t DEFAULT_TABLE_BYTES = size_t(64) << 20;
    static constexpr size_t MIN_TABLE_BYTES = size_t(64) << 10;
    static constexpr size_t MAX_CACHE_BYTES = size_t(1) << 20;
    // The game window's search: a 16 MiB table beside the game's pictures, and the full cache.
    static constexpr size_t WINDOW_BYTES = (size_t(16) << 20) + MAX_CACHE_BYTES;
    static constexpr size_t MIN_CACHE_BYTES = size_t(16) << 10;

    // memoryBytes: all a search may hold, 0 for the default table and the full cache.
    static size_t CacheBytes(size_t memoryBytes);
    static size_t TableBytes(size_t memoryBytes);
};
