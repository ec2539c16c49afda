// Clearing the table must forget every entry, however many clears came before: ages run round
// after 256 of them, and an entry of the age coming back must not be found again.
#include "TranspositionTable.h"

#include <gtest/gtest.h>

TEST(TranspositionTable, ForgetsEveryEntryAtEachClearAcrossTheAgesWrap) {
    CTranspositionTable table(size_t(1) << 12);
    for (uint64_t clears = 0; clears < 600; ++clears) {
        const uint64_t key = 0x9E3779B97F4A7C15ull * (clears + 1);
        table.Store(key, int(clears % 100), 7, 3, CTranspositionTable::BOUND_EXACT);
        const CTranspositionTable::Entry* entry = table.Probe(key);
        ASSERT_NE(entry, nullptr) << "after " << clears << " clears";
        EXPECT_EQ(entry->score, int(clears % 100));
        table.Clear();
        ASSERT_EQ(table.Probe(key), nullptr) << "after " << clears + 1 << " clears";
    }
    // An entry left from one age is not found 256 clears later, when that age comes round.
    table.Store(42, 5, 7, 3, CTranspositionTable::BOUND_LOWER);
    for (int i = 0; i < 256; ++i)
        table.Clear();
    EXPECT_EQ(table.Probe(42), nullptr);
}
