/*
 * Runs 20,000 random steps on the monster store and on a std::map side by side, and compares the
 * two. The seed is fixed, so a failure repeats at the same step. The sizes are compared after
 * every step, the full contents only at each 97th.
 */
#include <map>
#include <random>

#include "Game/monsters/data/GerStore.h"

namespace {

/// Ids from a small range, so that the index's probes cross each other often, and its slots fill up,
/// grow and empty again.
TEST(GerStore, FindsWhatItHoldsThroughAddsRemovalsAndWholeLists) {
    GerStore store;
    std::map<uint64_t, uint64_t> expected;  // id to turn
    std::minstd_rand dice(3);
    uint64_t turn = 0;
    for (int step = 0; step < 20'000; ++step) {
        const uint64_t gerID = dice() % 300;
        const int what = static_cast<int>(dice() % 1000);
        if (what == 0) {
            store.clear();
            expected.clear();
        } else if (what == 1) {
            // Has no counterpart in the map: giving up spare room must not change the contents.
            store.dropSpare();
        } else if (what < 4) {
            store.eraseIf([](const GerData& monster) { return monster.gerID % 3 == 0; });
            std::erase_if(expected, [](const auto& entry) { return entry.first % 3 == 0; });
        } else if (what < 450) {
            // Often the id is not held, and then neither side may change.
            store.erase(gerID);
            expected.erase(gerID);
        } else if (GerStore::Owned* owned = store.find(gerID)) {
            owned->turn = ++turn;
            expected[gerID] = turn;
        } else {
            GerData monster;
            monster.gerID = gerID;
            // Derived from the id, so a record that was moved without its contents or mixed up
            // with another is noticed.
            monster.awakeMap[1] = static_cast<uint32_t>(gerID);
            store.add(std::move(monster), ++turn);
            expected[gerID] = turn;
        }
        ASSERT_EQ(store.size(), expected.size()) << step;
        if (step % 97 != 0) continue;
        for (uint64_t id = 0; id < 300; ++id) {
            const GerStore::Owned* owned = store.find(id);
            const auto wanted = expected.find(id);
            ASSERT_EQ(owned != nullptr, wanted != expected.end()) << id << " at " << step;
            if (!owned) continue;
            ASSERT_EQ(owned->monster.gerID, id);
            ASSERT_EQ(owned->turn, wanted->second);
            ASSERT_EQ(owned->monster.awakeMap.at(1), id);
        }
        // Walks the store itself, whose order is free, and lets the map sort what it finds.
        std::map<uint64_t, uint64_t> held;
        for (const GerStore::Owned& owned : store) held.emplace(owned.monster.gerID, owned.turn);
        ASSERT_EQ(held, expected) << step;
    }
}

}  // namespace
