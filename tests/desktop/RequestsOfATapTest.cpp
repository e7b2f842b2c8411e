#include "desktop/crawl/RequestsOfATap.h"

#include "engine/scene/Timers.h"
#include "tests/support/game/GameTest.h"

namespace desktop {
namespace {

using Report = EmptyMessage<1>;
using Poll = EmptyMessage<2>;
using Ask = EmptyMessage<3>;
using Later = EmptyMessage<4>;

using RequestsOfATapTest = GameTest;

TEST_F(RequestsOfATapTest, WhatTheGameSendsByItsOwnClocksIsNotTheTaps) {
    RequestsOfATap requests;
    // The game's own clocks: a report at its first second's tick, as a fresh game sends, and a poll. And
    // what runs every frame to do what is due, as a window's redraw or the handler of a reply does: what the
    // tap made due there is the tap's.
    engine::Timers game;
    game.once("report", 1, [] { send(Report{}); });
    game.every("poll", 0.5f, [] { send(Poll{}); });
    bool askAgain = false;
    game.everyFrame("redraw", [&askAgain] {
        if (std::exchange(askAgain, false)) send(Ask{});
    });
    runSeconds(0.25f);
    EXPECT_THAT(sentIds(), testing::IsEmpty());

    // The tap: a request at once, and a timer of its own that asks a frame later, the poll's kind too, and
    // schedules a clock of its own.
    requests.begin();
    send(Ask{});
    askAgain = true;
    engine::Timers tap;
    tap.once("later", 0, [&tap] {
        send(Later{});
        send(Poll{});
        tap.every("again", 2, [] { send(Later{}); });
    });
    runSeconds(1);
    const std::vector<MessageId> sent = sentIds();
    ASSERT_THAT(sent,
                testing::ElementsAre(Ask::id, Ask::id, Later::id, Poll::id, Poll::id, Report::id, Poll::id));
    EXPECT_THAT(requests.ofTheTap(sent), testing::ElementsAre(Ask::id, Ask::id, Later::id, Poll::id));

    // At the next tap, the clock that the last one scheduled is the game's own as much as the others.
    runSeconds(0.25f);
    sentIds();
    requests.begin();
    runSeconds(1);
    const std::vector<MessageId> sentByClocks = sentIds();
    ASSERT_THAT(sentByClocks, testing::ElementsAre(Poll::id, Later::id, Poll::id));
    EXPECT_THAT(requests.ofTheTap(sentByClocks), testing::IsEmpty());
}

}  // namespace
}  // namespace desktop
