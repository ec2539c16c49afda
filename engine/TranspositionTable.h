#pragma once
// What the search learnt of positions it met, by hash key: a fixed table allocated up front,
// one entry a slot, the newest result kept. Entries carry the age of the table they were stored
// in, so clearing it is a new age rather than a pass over every slot.
#include <cstddef>
#include <cstdint>
#include <memory>

class CTranspositionTable {
  public:
    enum Bound : uint8_t { BOUND_NONE, BOUND_UPPER, BOUND_LOWER, BOUND_EXACT };
    struct Entry {
        uint64_t key;
        int16_t score;
        int16_t move; // padded cell, or -1
        int8_t depth;
        uint8_t bound;
        uint8_t age;
    };

    explicit CTranspositionTable(size_t bytes);
    bool Resize(size_t bytes); // false when it cannot allocate; the old table stays
    void Clear();
    // The entry for key, or nullptr.
    const Entry* Probe(uint64_t key) const {
        const Entry& e = m_pEntries[key & m_nMask];
        return e.key == key && e.age == m_nAge && e.bound != BOUND_NONE ? &e : nullptr;
    }
    void Store(uint64_t key, int score, int move, int depth, Bound bound) {
        m_pEntries[key & m_nMask] =
            Entry{key, int16_t(score), int16_t(move), int8_t(depth), bound, m_nAge};
    }

  private:
    void Wipe();

    std::unique_ptr<Entry[]> m_pEntries;
    uint64_t m_nMask;
    uint8_t m_nAge = 0;
};
