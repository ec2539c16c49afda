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
    Clear();
    return true;
}

void CTranspositionTable::Clear() {
    std::fill(m_pEntries.get(), m_pEntries.get() + m_nMask + 1, Entry{0, 0, -1, 0, BOUND_NONE});
}
