#include "SearchMemory.h"

#include <algorithm>

namespace {

size_t PowerOfTwoWithin(size_t bytes, size_t least) {
    size_t size = least;
    while (size * 2 <= bytes && size * 2 > size)
        size *= 2;
    return size;
}

} // namespace

size_t CSearchMemory::CacheBytes(size_t memoryBytes) {
    if (memoryBytes == 0) return MAX_CACHE_BYTES;
    return std::min(MAX_CACHE_BYTES, PowerOfTwoWithin(memoryBytes / 8, MIN_CACHE_BYTES));
}

size_t CSearchMemory::TableBytes(size_t memoryBytes) {
    if (memoryBytes == 0) return DEFAULT_TABLE_BYTES;
    const size_t cache = CacheBytes(memoryBytes);
    const size_t rest = memoryBytes > cache ? memoryBytes - cache : 0;
    return std::min(DEFAULT_TABLE_BYTES, PowerOfTwoWithin(rest, MIN_TABLE_BYTES));
}
