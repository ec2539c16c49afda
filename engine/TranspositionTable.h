#pragma once
// What the search learnt of positions it met, by hash key, kept from one move of a game to the
// next: buckets of four entries, one cache line each. A new entry takes its key's own slot, else
// the slot worth least: shallow results and those of searches long past go first. Clear forgets
// everything (a new game); NewSearch only ages what is there.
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
    static constexpr int WAYS = 4;

    explicit CTranspositionTable(size_t bytes);
    // The largest table of whole buckets within bytes (one bucket at least); false when it
    // cannot allocate, and the old table stays.
    bool Resize(size_t bytes);
    size_t GetBytes() const { return (m_nMask + 1) * sizeof(Bucket); }
    void Clear();
    void NewSearch();
    // The entry for key, or nullptr.
    const Entry* Probe(uint64_t key) const;
    void Store(uint64_t key, int score, int move, int depth, Bound bound);

  private:
    struct alignas(64) Bucket {
        Entry entries[WAYS];
    };
    int Worth(const Entry& entry) const;

    std::unique_ptr<Bucket[]> m_pBuckets;
    uint64_t m_nMask = 0;
    uint8_t m_nAge = 0;
};
