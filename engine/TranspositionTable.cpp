#include "TranspositionTable.h"

#include <algorithm>
#include <new>

CTranspositionTable::CTranspositionTable(size_t bytes) : m_nMask(0) {
    if (!Resize(bytes)) Resize(sizeof(Entry)); // a table of one slot still searches
}

bool CTranspositionTable::Resize(size_t bytes) {
    size_t slots = 1;
    while (slots <= bytes / (2 * sizeof(Entry)))
        slots *= 2;
    // Past what the address space holds, even the nothrow form throws.
    if (slots > (size_t(1) << 40)) return false;
    std::unique_ptr<Entry[]> entries(new (std::nothrow) Entry[slots]);
    if (!entries) return false;
    m_pEntries = std::move(entries);
    m_nMask = slots - 1;
    Wipe();
    return true;
}

// Once the ages run round, entries of the age coming back would look new: those are wiped.
void CTranspositionTable::Clear() {
    if (++m_nAge == 0) Wipe();
}

void CTranspositionTable::Wipe() {
    m_nAge = 0;
    std::fill(m_pEntries.get(), m_pEntries.get() + m_nMask + 1,
              Entry{0, 0, -1, 0, BOUND_NONE, m_nAge});
}
