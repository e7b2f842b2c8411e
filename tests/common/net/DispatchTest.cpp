/*
 * Checks how the client hands arrived replies to the objects that listen for them. Replies are put
 * straight into the client's queue, and frames are then run to see who is called, when and how
 * often. Several cases let an owner, a handler or the client itself disappear while calls are
 * still waiting or running.
 */
#include "Common/net/SocketClient.h"
#include "tests/common/net/Recorder.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

struct Dispatch : GameTest {
    static SocketClient& client() { return *SocketClient::getInstance(); }
    // Only queues the encoded reply; the handlers are called by the frames that follow.
    static void arrive(uint8_t code) { client().receive({Code::id, sandbox::encode(Code{code})}); }
};

TEST_F(Dispatch, OwnersAreCalledInTheOrderTheyRegisteredOnePerFrame) {
    Recorder first, second;
    arrive(1);
    arrive(2);
    runFrame();
    EXPECT_THAT(first.codes, ElementsAre(1));
    EXPECT_THAT(second.codes, IsEmpty());
    runFrame();
    EXPECT_THAT(first.codes, ElementsAre(1));
    EXPECT_THAT(second.codes, ElementsAre(1));
    // Two replies for two owners make four calls and take four frames: first 1, second 1, first 2,
    // second 2.
    runFrames(2);
    EXPECT_THAT(second.codes, ElementsAre(1, 2));
}

TEST_F(Dispatch, AnOwnersSecondHandlerIsIgnored) {
    Recorder owner;
    // The constructor of Recorder already listens for Code, whose id 0x0304 is the 772 in the log.
    owner.listen<Code>([](const Code&) { ADD_FAILURE(); });
    receive(Code{1});
    EXPECT_THAT(owner.codes, ElementsAre(1));
    EXPECT_TRUE(logged("already registed proto:772"));
}

TEST_F(Dispatch, ALeavingOwnerTakesItsQueuedRepliesAlongEvenAfterTheRegistryWasCleared) {
    for (const bool cleared : {false, true}) {
        auto leaving = std::make_unique<Recorder>();
        Recorder staying;
        arrive(1);
        arrive(2);
        // Clearing empties the registry but not the queue, so the staying owner still gets both
        // replies.
        if (cleared) client().clearResponseObjects();
        leaving.reset();
        // Two frames are enough for the two remaining calls, so those of the destroyed owner must
        // not use up a frame.
        runFrames(2);
        EXPECT_THAT(staying.codes, ElementsAre(1, 2));
        EXPECT_EQ(client().registeredIds().empty(), cleared);
    }
}

TEST_F(Dispatch, AHandlerMayStopListeningOrDestroyTheClient) {
    Recorder owner;
    const std::vector<int> captured{5};
    owner.listen<Bytes>([&owner, captured](const Bytes&) {
        owner.stopListening(Bytes::id);
        SocketClient::destroyInstance();
        // The vector lives inside the handler, which has just removed its own registration and the
        // client. It must therefore be kept alive until it returns.
        owner.codes = captured;
    });
    client().receive({Bytes::id, sandbox::encode(Bytes{})});
    // This reply goes down with the client, and the frames after it must not create a new one.
    arrive(1);
    runFrames(3);
    EXPECT_THAT(owner.codes, ElementsAre(5));
    EXPECT_FALSE(SocketClient::isAlive());
}

TEST_F(Dispatch, OnlyAHandlerThatAsksForThemSeesShortReplies) {
    Recorder whole, partial, counter;
    std::vector<bool> complete;
    int arrivals = 0;
    // The handler set by the constructor has to go first, because a second one for the same id
    // would be ignored.
    partial.stopListening();
    partial.listen<Partial<Code>>([&](const Partial<Code>& reply) { complete.push_back(reply.complete); });
    counter.stopListening();
    counter.onArrival({Code::id}, [&] { ++arrivals; });

    // With an empty body the whole listener hears nothing, the partial one is told that the reply
    // is incomplete, and the counter counts it.
    receiveHex(Code::id, "");
    EXPECT_THAT(takeReplyFaults(), testing::Each("reply 772 was cut short"));
    receiveHex(Code::id, "07 0000");
    // A body that is too long is still delivered. The fault appears twice, matching the two
    // listeners that take a decoded reply.
    EXPECT_THAT(takeReplyFaults(), testing::Contains("reply 772 left 2 bytes undecoded").Times(2));

    EXPECT_THAT(whole.codes, ElementsAre(7));
    EXPECT_THAT(complete, ElementsAre(false, true));
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Dispatch, AStoreHearsAfterEachOfItsHandlersUnlessTheHandlerEndedIt) {
    auto store = std::make_unique<Recorder>();
    std::vector<std::string> heard;
    store->onArrival({Bytes::id}, [&] {
        heard.emplace_back("bytes");
        // The store is destroyed inside its own handler, so the step after each reply must be left
        // out, and "bytes" is the last entry.
        store.reset();
    });
    store->afterEachReply([&] { heard.push_back(fmt::format("after {}", store->codes.size())); });
    receive(Code{1});
    receive(Code{2});
    client().receive({Bytes::id, sandbox::encode(Bytes{})});
    runFrames(2);
    EXPECT_THAT(heard, ElementsAre("after 1", "after 2", "bytes"));
}

}  // namespace
