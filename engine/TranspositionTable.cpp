#include "TranspositionTable.h"

#include <algorithm>
#include <new>

namespace {

// How much a search's age weighs against a ply of depth when a slot is chosen.
constexpr int AGE_WEIGHT = 8;

} // namespace

CTranspositionTable::CTranspositionTable(size_t bytes) {
    if (!Resize(bytes)) Resize(0); // a table of one bucket still searches
}

bool CTranspositionTable::Resize(size_t bytes) {
    size_t buckets = 1;
    while (buckets <= bytes / (2 * sizeof(Bucket)))
        buckets *= 2;
    // Past what the address space holds, even the nothrow form throws.
    if (buckets > (size_t(1) << 36)) return false;
    std::unique_ptr<Bucket[]> table(new (std::nothrow) Bucket[buckets]);
    if (!table) return false;
    m_pBuckets = std::move(table);
    m_nMask = buckets - 1;
    Clear();
    return true;
}

void CTranspositionTable::Clear() {
    m_nAge = 0;
    const Entry empty{0, 0, -1, 0, BOUND_NONE, 0};
    for (uint64_t b = 0; b <= m_nMask; ++b)
        std::fill(m_pBuckets[b].entries, m_pBuckets[b].entries + WAYS, empty);
}

// The age runs round after 256 searches; an entry that old then merely looks recent, which
// costs a slot's worth, never a wrong answer: its key still has to match.
void CTranspositionTable::NewSearch() {
    ++m_nAge;
}

const CTranspositionTable::Entry* CTranspositionTable::Probe(uint64_t key) const {
    const Bucket& bucket = m_pBuckets[key & m_nMask];
    for (const Entry& e : bucket.entries)
        if (e.key == key && e.bound != BOUND_NONE) return &e;
    return nullptr;
}

int CTranspositionTable::Worth(const Entry& entry) const {
    if (entry.bound == BOUND_NONE) return -1000;
    return entry.depth - AGE_WEIGHT * uint8_t(m_nAge - entry.age);
}

void CTranspositionTable::Store(uint64_t key, int score, int move, int depth, Bound bound) {
    Bucket& bucket = m_pBuckets[key & m_nMask];
    Entry* slot = &bucket.entries[0];
    for (Entry& e : bucket.entries) {
        if (e.key == key) {
            slot = &e;
            break;
        }
        if (Worth(e) < Worth(*slot)) slot = &e;
    }
    // A shallower look at the same position keeps the deeper one's move if it found none.
    if (slot->key == key && move < 0) move = slot->move;
    *slot = Entry{key, int16_t(score), int16_t(move), int8_t(depth), bound, m_nAge};
}
