/*
 * Checks that an object kept until the frame end lives until releaseKeptObjects, and that a
 * guarded callback does nothing once its owner is gone.
 */
#include "engine/core/Object.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Thing : Object {
    ~Thing() override {
        // Runs while the kept objects are being released, so that one releaseKeptObjects call must
        // also release what is added meanwhile.
        if (next) keepUntilFrameEnd(next);
    }
    void poke() { ++pokes; }

    Ref<Thing> next;
    int pokes = 0;
};

TEST(Object, KeptObjectsAndWhatTheyKeepGoAtTheFrameEnd) {
    const int before = Object::liveCount();
    Weak<Thing> last;
    {
        auto first = make<Thing>();
        first->next = make<Thing>();
        last = first->next;
        keepUntilFrameEnd(first);
    }
    EXPECT_TRUE(last);

    releaseKeptObjects();
    EXPECT_FALSE(last);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Object, AGuardedCallbackEndsWithItsOwner) {
    auto thing = make<Thing>();
    const std::function<void()> poke = guarded(thing.get(), &Thing::poke);
    poke();
    EXPECT_EQ(thing->pokes, 1);

    thing = nullptr;
    poke();  // The address sanitizer would catch a call into the freed object.
}

}  // namespace
}  // namespace engine
