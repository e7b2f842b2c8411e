/*
 * Checks who is told of a change in a store, in which order, and for how long. A following is held
 * as an object, and ending it, overwriting it or losing the store must each stop the calls.
 */
#include "Common/StoreChanges.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(StoreChanges, FollowersHearInTheOrderTheyCameAndThenThoseOfEveryStore) {
    StoreChanges bag, purse;
    std::vector<std::string> heard;
    // Although it is the first to follow, it hears last, after the followers of the changed store
    // itself.
    const auto every = StoreChanges::ofEveryStore().follow([&] { heard.emplace_back("every"); });
    const auto first = bag.follow([&] { heard.emplace_back("first"); });
    const auto second = bag.follow([&] { heard.emplace_back("second"); });
    const auto other = purse.follow([&] { heard.emplace_back("purse"); });
    bag.changed();
    EXPECT_THAT(heard, ElementsAre("first", "second", "every"));
}

TEST(StoreChanges, AnEndedFollowingIsNotCalledEvenWhileAChangeIsBeingTold) {
    StoreChanges bag;
    int firstHeard = 0, secondHeard = 0, lateHeard = 0;
    StoreChanges::Following second, late;
    StoreChanges::Following first = bag.follow([&] {
        ++firstHeard;
        // The second follower is next in line when it is ended, and must still be passed over.
        second.end();
        late = bag.follow([&] { ++lateHeard; });
    });
    second = bag.follow([&] { ++secondHeard; });
    bag.changed();
    EXPECT_EQ(firstHeard, 1);
    EXPECT_EQ(secondHeard, 0);
    EXPECT_EQ(lateHeard, 0);  // It came during the change, and hears of the next.

    // Overwriting the object ends the following it held, so the count stays at 1.
    first = {};
    bag.changed();
    EXPECT_EQ(firstHeard, 1);
    EXPECT_EQ(lateHeard, 1);
}

TEST(StoreChanges, AFollowingMayOutliveItsStore) {
    StoreChanges::Following following;
    {
        StoreChanges store;
        following = store.follow([] { ADD_FAILURE(); });
    }
    // The store is gone by now, so this must not reach into it.
    following.end();
    StoreChanges::ofEveryStore().changed();
}

}  // namespace
