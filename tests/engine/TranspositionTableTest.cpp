// The table keeps what searches learnt from one move to the next, ages it, and forgets it all
// at a new game.
#include "TranspositionTable.h"

#include <gtest/gtest.h>

// Entries outlive any number of searches, the ages running round past 256; Clear forgets them.
TEST(TranspositionTable, KeepsEntriesAcrossSearchesUntilCleared) {
    CTranspositionTable table(size_t(1) << 12);
    for (uint64_t search = 0; search < 600; ++search) {
        const uint64_t key = 0x9E3779B97F4A7C15ull * (search + 1);
        table.Store(key, int(search % 100), 7, 3, CTranspositionTable::BOUND_EXACT);
        table.NewSearch();
        const CTranspositionTable::Entry* entry = table.Probe(key);
        ASSERT_NE(entry, nullptr) << "after " << search << " searches";
        EXPECT_EQ(entry->score, int(search % 100));
        table.Clear();
        ASSERT_EQ(table.Probe(key), nullptr) << "after a clear at search " << search;
    }
}

// One bucket, so that every key meets every other: a new key takes the slot worth least, the
// shallowest of this search's entries, or one of a search long past before a deep one of now;
// a key stored again takes its own slot; entries of earlier searches are still found.
TEST(TranspositionTable, ANewEntryReplacesTheShallowestAndOldestInItsBucket) {
    CTranspositionTable table(0);
    ASSERT_EQ(table.GetBytes(), CTranspositionTable::WAYS * sizeof(CTranspositionTable::Entry));
    const auto stored = [&](uint64_t key) { return table.Probe(key) != nullptr; };
    const auto store = [&](uint64_t key, int depth) {
        table.Store(key, int(key), 3, depth, CTranspositionTable::BOUND_EXACT);
    };
    store(1, 5);
    store(2, 1);
    store(3, 7);
    store(4, 3);
    store(5, 4);
    EXPECT_FALSE(stored(2)) << "the shallowest goes";
    EXPECT_TRUE(stored(1) && stored(3) && stored(4) && stored(5));

    table.Store(4, 40, -1, 6, CTranspositionTable::BOUND_LOWER);
    ASSERT_TRUE(stored(4));
    EXPECT_EQ(table.Probe(4)->score, 40);
    EXPECT_EQ(table.Probe(4)->move, 3) << "a look without a move keeps the one before";
    EXPECT_TRUE(stored(1) && stored(3) && stored(5)) << "a key stored again takes its own slot";

    table.NewSearch();
    store(6, 2);
    EXPECT_FALSE(stored(5)) << "the shallowest of the search before goes first";
    EXPECT_TRUE(stored(1) && stored(3) && stored(4) && stored(6));
    for (int search = 0; search < 3; ++search)
        table.NewSearch();
    store(7, 1);
    store(8, 1);
    EXPECT_TRUE(stored(7) && stored(8)) << "entries of four searches ago give way to new ones";
    EXPECT_TRUE(stored(3)) << "the deepest old entry is kept longest";
}
