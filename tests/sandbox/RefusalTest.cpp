// A refused request gets the whole reply that its result has, not a bare result code.
#include "Game/monsters/data/GerMessages.h"
#include "Game/pvp/data/GroupMessages.h"
#include "Game/raids/data/RaidMessages.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::ElementsAre;

struct Ask {
    static constexpr MessageId id = 8;
    uint8_t stake = 0;
    void fields(auto& io) { io(stake); }
};

/// The judge comes whatever the result, the prize only with a win.
struct Verdict {
    static constexpr MessageId id = 9;
    uint8_t result = 0;
    std::optional<uint32_t> judge;
    std::optional<uint16_t> prize;
    void fields(auto& io) {
        io(result, judge);
        // The prize exists on the wire only for result 1, so the result must be read before this
        // test; the same order holds for writing and reading.
        if (result == 1) io(prize);
    }
};

struct Refusals : SandboxTest, MessageListener {
    /// Sends the request and answers whether the reply came with each of its optional fields.
    template <class Reply>
    std::string ask(MessageId id, const auto& request, auto... optionals) {
        // Stays as it is when no reply comes, so a lost answer shows up as a readable mismatch.
        std::string heard = "nothing";
        listen<Reply>([&](const Reply& reply) {
            // The result comes first, then one sign for each member pointer in the order given:
            // result 4 with a judge and no prize reads "4 + -".
            heard = fmt::format("{}", reply.result);
            ((heard += (reply.*optionals).has_value() ? " +" : " -"), ...);
        });
        send(id, request);
        settle();
        // The listener writes to the local string by reference, so it has to go before the method
        // returns.
        stopListening(Reply::id);
        return heard;
    }
};

TEST_F(Refusals, AreTheWholeReplyOfTheirResultFromTheServerAndFromAHandler) {
    sandbox_.server().answer(Ask::id, [](sandbox::Player&, const Ask& request) {
        return request.stake > 50 ? Verdict{1, 7, 9} : sandbox::refused<Verdict>(4);
    });
    connectAs(Profile::veteran);
    // Only the first ask meets this refusal. The same stake of 60 then reaches the handler and
    // wins, and the stake of 2 gets the handler's own refusal with 4.
    sandbox_.refuseNext(3, Ask::id);
    std::vector<std::string> heard;
    for (const uint8_t stake : {60, 60, 2})
        heard.push_back(ask<Verdict>(Ask::id, Ask{stake}, &Verdict::judge, &Verdict::prize));
    EXPECT_THAT(heard, ElementsAre("3 + -", "1 + +", "4 + -"));
}

TEST_F(Refusals, OfTheFeaturesCarryTheFieldsThatEveryResultHas) {
    connectAs(Profile::veteran);
    EXPECT_EQ(ask<GerEatResult>(GerEat::id, GerEat{.eater = 404}, &GerEatResult::eater), "6 +");
    EXPECT_EQ(
        ask<GeneralTeamLeaveTeamResult>(20511, GeneralTeamLeaveTeam{}, &GeneralTeamLeaveTeamResult::leaverID),
        "2 +");
    EXPECT_EQ(
        ask<GeneralTeamKickResult>(GeneralTeamKick::id, GeneralTeamKick{1}, &GeneralTeamKickResult::act),
        "3 +");
    EXPECT_EQ(
        ask<GeneralTeamChangeAuthorityResult>(GeneralTeamChangeAuthority::id, GeneralTeamChangeAuthority{},
                                              &GeneralTeamChangeAuthorityResult::change),
        "2 +");
    constexpr MessageId twinsSign = 15403, twinsSignResult = 15404;
    std::string twins = "nothing";
    // The reply is listened for under its own number here, which the helper cannot do because it
    // listens under Reply::id.
    listen<RaidSignResult>(twinsSignResult, [&](const RaidSignResult& reply) {
        // An absent field counts as 0, so "true" needs the field to be there and above zero.
        twins = fmt::format("{} {}", reply.result, reply.battleTimes.value_or(0) > 0);
    });
    send(twinsSign, RaidValue<uint8_t>{9});
    settle();
    EXPECT_EQ(twins, "3 true");
}

}  // namespace
