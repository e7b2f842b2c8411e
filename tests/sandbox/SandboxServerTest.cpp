/*
 * Drives the sandbox server through the client's socket and checks its replies, refusals, pushes,
 * HTTP routes, saved player state and wire log. A small purse serves as the game: a spend lowers
 * the player's stored coins, pushes the purse and returns a result. The fixture's listeners write
 * both messages into one list of strings, so a single comparison checks content and order of
 * arrival. Time moves only when a test runs frames or seconds or settles, so that has to happen
 * before the list is read.
 */
#include "Common/net/SocketClient.h"
#include "Common/net/SocketHeartBit.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using sandbox::Player;
using testing::ElementsAre;

struct Spend {
    static constexpr MessageId id = 1;
    uint8_t coins = 0;
    void fields(auto& io) { io(coins); }
};

struct SpendResult {
    static constexpr MessageId id = 2;
    uint8_t spent = 0;
    uint16_t result = 0;
    void fields(auto& io) { io(spent, result); }
};

struct Purse {
    static constexpr MessageId id = 3;
    static constexpr auto name = "test purse";
    uint8_t coins = 0;
    // A veteran's first spend of 1 leaves 99, a newcomer's spend of 2 leaves 8; the expected
    // strings below rest on these two starts.
    void start(Player& player) { coins = player.isVeteran() ? 100 : 10; }
    void fields(auto& io) { io(coins); }
};

SpendResult spend(Player& player, const Spend& request) {
    Purse& purse = player.state<Purse>();
    purse.coins -= request.coins;
    // Pushed before the return, so the client hears the new purse ahead of the result.
    player.push(purse);
    return {request.coins, 1};
}

struct SandboxServer : SandboxTest, MessageListener {
    SandboxServer() {
        server.answer(spend);
        listen<Purse>([this](const Purse& purse) { heard.push_back(fmt::format("purse {}", purse.coins)); });
        listen<SpendResult>(
            [this](const auto& reply) { heard.push_back(fmt::format("result {}", reply.result)); });
    }

    sandbox::Server& server = sandbox_.server();
    std::vector<std::string> heard;
};

TEST_F(SandboxServer, AnswersAfterTheSameFewFramesWithPushesFirst) {
    connectAs(Profile::veteran);
    // Runs 49 rounds, down to 51 coins. Every round must be silent after four frames and answered
    // by the sixth, and the exchange empties the list for the next one.
    for (int left = 99; left > 50; --left) {
        send(Spend{1});
        runFrames(4);
        ASSERT_THAT(heard, ElementsAre());
        runFrames(2);
        ASSERT_THAT(std::exchange(heard, {}), ElementsAre(fmt::format("purse {}", left), "result 1"));
    }
}

TEST_F(SandboxServer, ARefusalHitsOneRequestAndChangesNothing) {
    constexpr MessageId twin = 5, custom = 7;
    server.answer(twin, Purse::id, [](Player&, const Spend&) { return Purse{}; });
    server.answer(custom, [](Player&, const Spend&) {});
    // A refusal of this request builds its own reply from the request and the code: 2 coins and
    // code 40 give "purse 42".
    server.refuseWith(custom, Purse::id, [](Player&, const Spend& request, int code) {
        return Purse{static_cast<uint8_t>(request.coins + code)};
    });
    connectAs(Profile::newcomer);

    sandbox_.refuseNext(8, twin);
    // Without an id it takes the next request, here the first spend. The refusal queued before it
    // waits for its own id.
    sandbox_.refuseNext(300);
    sandbox_.refuseNext(40, custom);
    // The heartbeat neither uses up a refusal nor appears among the sent messages compared below.
    SocketClient::getInstance()->getHeartBit().cs_account_heart();
    for (const MessageId id : {Spend::id, Spend::id, twin, custom}) send(id, Spend{2});
    settle();
    // The refused spend pushes no purse, and the next one still starts from 10 coins and leaves 8.
    // The second "purse 8" is the refusal code 8, carried in the reply's coins.
    EXPECT_THAT(heard, ElementsAre("result 300", "purse 8", "result 1", "purse 8", "purse 42"));
    EXPECT_EQ(sentHex(), "0001 02 | 0001 02 | 0005 02 | 0007 02");
}

TEST_F(SandboxServer, ReportsWhatItCannotAnswer) {
    SocketClient::getInstance()->setServerIP(sandbox::Sandbox::host);
    SocketClient::getInstance()->setServerPort(sandbox_.gamePort());
    send(Spend{1});
    settle();
    connectAs(Profile::veteran);
    send(EmptyMessage<99>{});
    send(EmptyMessage<Spend::id>{});
    // This body has three bytes where a spend reads one, which leaves the two that the report
    // counts.
    send(Spend::id, SpendResult{});
    settle();
    EXPECT_THAT(sandbox_.takeProblems(),
                ElementsAre("request 1 came before the login", "request 99 has no answer",
                            "request 1 was cut short", "request 1 left 2 bytes undecoded"));
}

TEST_F(SandboxServer, PushesAtLoginByNameInHexAndLaterAlsoAcrossAReconnect) {
    server.onLogin([](Player& player) { player.push(player.state<Purse>()); });
    server.offerPush("gift",
                     [](Player& player) { player.after(1, [](Player& later) { later.push(Purse{1}); }); });
    // The login has already pushed the starting 10, so the 20 set here is first heard after the
    // reconnect, which shows that the state outlives the connection.
    connectAs(Profile::newcomer).state<Purse>().coins = 20;
    EXPECT_TRUE(sandbox_.push("gift"));
    EXPECT_FALSE(sandbox_.push("no such push"));
    EXPECT_TRUE(sandbox_.pushHex(Purse::id, "0 2"));
    EXPECT_FALSE(sandbox_.pushHex(Purse::id, "2"));
    // Long enough for the gift's push after one second to arrive before the connection drops.
    runSeconds(1.2f);
    sandbox_.drop();
    settle();
    send(Spend{5});
    settle();
    EXPECT_THAT(heard, ElementsAre("purse 10", "purse 2", "purse 1", "purse 20", "purse 15", "result 1"));
}

TEST_F(SandboxServer, RoutesHttpOnTheThreadThatAdvancesIt) {
    server.route("/res/*", [thread = std::this_thread::get_id()](const sandbox::HttpCall& call) {
        EXPECT_EQ(std::this_thread::get_id(), thread);
        return sandbox::HttpAnswer{call.path + call.parameter("v")};
    });
    const auto note = [this](const engine::HttpResponse& reply) {
        heard.push_back(fmt::format("{} {}", reply.status, reply.body));
    };
    engine::http().get(sandbox_.httpUrl() + "res/a.png?v=1", note);
    // The parameter comes from the posted body and is unescaped: "%202" is a space and a 2.
    engine::http().post(sandbox_.httpUrl() + "res/b", "v=%202", note);
    engine::http().get(sandbox_.httpUrl() + "other", note);
    settle();
    EXPECT_THAT(heard, ElementsAre("200 /res/a.png1", "200 /res/b 2", "404 "));
    EXPECT_THAT(sandbox_.takeProblems(), ElementsAre("GET /other has no answer"));
}

// Shares the purse's saved name but reads four bytes where the purse wrote one, so the saved
// record does not fit and the coins stay at their default of 7.
struct WiderPurse {
    static constexpr auto name = Purse::name;
    uint32_t coins = 7;
    void fields(auto& io) { io(coins); }
};

TEST_F(SandboxServer, KeepsPlayersInItsDataFolder) {
    const std::filesystem::path folder = engine::files().getWritableFolder() + "players";
    // A path step and letters outside ASCII in the name must still end up as one entry inside the
    // folder.
    const std::string account = "../小明";
    // Every visit builds a new sandbox on the same folder, so the coins can pass from one to the
    // next only through the disk. The visit that does nothing shows that an untouched player is
    // kept too.
    const auto visit = [&](auto action) {
        sandbox::Sandbox run({.dataFolder = folder});
        action(run.server().player(account, Profile::veteran));
    };
    visit([](Player& player) { player.state<Purse>().coins = 42; });
    visit([](Player&) {});
    visit([](Player& player) { EXPECT_EQ(player.state<Purse>().coins, 42); });
    visit([](Player& player) { EXPECT_EQ(player.state<WiderPurse>().coins, 7u); });
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder)), 1);
}

TEST_F(SandboxServer, LogsEveryFrameWhole) {
    const std::string log = writeFile("wire.log", "");
    sandbox::Sandbox logging({.wireLog = log, .startTime = 0x11223344});
    SocketClient::getInstance()->setServerIP(sandbox::Sandbox::host);
    SocketClient::getInstance()->setServerPort(logging.gamePort());
    send(AccountHeart{});
    ASSERT_TRUE(logging.settle(SocketClient::progress));
    logging.advance(0.1f);
    // Both frames begin with their whole length, 5 and 0000000b for 11 bytes, and the reply ends
    // in the start time set above.
    EXPECT_EQ(engine::readFile(log), "> 000500271d\n< 0000000b00271e11223344\n");
}

}  // namespace
