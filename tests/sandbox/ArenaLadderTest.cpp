// The sandbox's arena tells one story: the ladder keeps real ranks, and a player fights with the line-up
// that a comparison shows of him.
#include <set>

#include "Game/player/data/TeamMessages.h"
#include "Game/pvp/data/ArenaMessages.h"
#include "Game/social/data/MailMessages.h"
#include "sandbox/player/Townsfolk.h"
#include "tests/support/game/SandboxTest.h"

namespace {

// The fixture adds no state: newestReport() asks the sandbox anew on each call, so a test has to
// call it again after every fight whose report it wants.
struct ArenaLadder : SandboxAskTest {
    /// The monsters of each side, in their places.
    static std::array<std::vector<uint16_t>, 2> sidesOf(const sc_fight& fight) {
        // Keyed by distance from the centre, the maps put each side in place order whatever the
        // order of the record. A monster at position -3 lands in sides[1] under key 3; fighters
        // with type 0 are left out.
        std::map<int, uint16_t> sides[2];
        for (const p_fighter& fighter : fight.fighters)
            if (fighter.typeID != 0) sides[fighter.position < 0][std::abs(fighter.position)] = fighter.typeID;
        std::array<std::vector<uint16_t>, 2> found;
        // Empty places close up here: monsters at places 1, 3 and 4 become three neighbouring
        // entries, so callers compare order, not exact places.
        for (int side : {0, 1})
            for (const auto& [place, typeID] : sides[side]) found[side].push_back(typeID);
        return found;
    }

    MailReportRecord newestReport() {
        const auto reports = ask<HistGetListReply>(HistGetList{.table = kmMailsTableBattle}).reports;
        if (reports.empty()) return {};
        // The highest mailID decides, not the order of the list. The check for an empty list must
        // come first, as max_element would return the end iterator.
        return *std::ranges::max_element(reports, {}, &MailReportRecord::mailID);
    }
};

TEST_F(ArenaLadder, EachLadderFightIsReportedWithThePlaceThatTheLadderShowsAfterIt) {
    connectAs(Profile::veteran);
    const PvpGetListReply ladder = ask<PvpGetListReply>(PvpGetList{});
    const Zan_DataPVPRank& target = ladder.opponents.back();
    const PvpFightResult reply = ask<PvpFightResult>(PvpFight{target.roleID, target.roleRank});
    ASSERT_EQ(reply.result, PvpFightResult::fought);
    // The place is asked for again, so that the report is held against the ladder itself and not
    // against the fight's reply.
    const uint16_t place = ask<PvpGetListReply>(PvpGetList{}).ownRank;
    // A win takes over the target's rank, a defeat changes nothing: from 15, beating rank 12 gives
    // 12, losing leaves 15.
    EXPECT_EQ(place, reply.fight.won() ? target.roleRank : ladder.ownRank);
    MailReportRecord report = newestReport();
    EXPECT_EQ(report.senderID, target.roleID);
    EXPECT_EQ(report.value, place);
    EXPECT_EQ(report.flags, ReportFlag::ranked | (reply.fight.won() ? ReportFlag::attackerWon : 0));

    // Beaten by someone while he plays, he stands a place lower, as the report says.
    ASSERT_TRUE(sandbox_.push("attacked"));
    settle();
    report = newestReport();
    // The step down counts from the place after the first fight, not from the rank at the start:
    // 12 becomes 13.
    EXPECT_EQ(report.value, place + 1);
    EXPECT_EQ(report.value, ask<PvpGetListReply>(PvpGetList{}).ownRank);
    // The attacker is now the other player, so attackerWon stands for the player's defeat.
    EXPECT_EQ(report.flags, ReportFlag::ranked | ReportFlag::defended | ReportFlag::attackerWon);
}

TEST_F(ArenaLadder, ACounterAttackWithoutARankKeepsTheLadderReal) {
    connectAs(Profile::veteran);
    const uint16_t own = ask<PvpGetListReply>(PvpGetList{}).ownRank;
    for (const size_t index : {size_t{2}, size_t{30}}) {
        const PvpFightResult reply =
            ask<PvpFightResult>(PvpFight{.roleID = sandbox::townsperson(index).roleId});
        ASSERT_EQ(reply.result, PvpFightResult::fought) << index;
        const uint16_t now = ask<PvpGetListReply>(PvpGetList{}).ownRank;
        // Rank 1 is the top, so a smaller number is better. The bound is the rank before both
        // fights: starting from 15, anything from 1 to 15 passes, while 0 or 16 fails.
        EXPECT_LE(now, own) << index;
        EXPECT_GE(now, 1) << index;
        if (reply.fight.won()) EXPECT_EQ(reply.newRank, now) << index;
    }
}

TEST_F(ArenaLadder, ASparringPartnerFightsWithTheLineUpThatTheComparisonShows) {
    connectAs(Profile::veteran);
    for (const size_t index : {size_t{3}, size_t{17}}) {
        const uint32_t roleID = sandbox::townsperson(index).roleId;
        const PvpFreeFightResult fight = ask<PvpFreeFightResult>(PvpFreeFight{roleID});
        const GerViewOtherReply compared = ask<GerViewOtherReply>(GerViewOther{{roleID, 1}});
        std::vector<uint16_t> shown;
        for (const Vey_GerView& monster : compared.team) shown.push_back(monster.typeID);
        // Either side may hold the partner's team, but that side has to match the whole line-up,
        // in order.
        EXPECT_THAT(sidesOf(fight.fight), testing::Contains(shown)) << index;
    }
    // So does a challenge on the ladder.
    const uint32_t above = sandbox::townsperson(14).roleId;
    const PvpFightResult challenge = ask<PvpFightResult>(PvpFight{above, 15});
    std::vector<uint16_t> shown;
    for (const Vey_GerView& monster : ask<GerViewOtherReply>(GerViewOther{{above, 1}}).team)
        shown.push_back(monster.typeID);
    EXPECT_THAT(sidesOf(challenge.fight), testing::Contains(shown));
}

// The reports' badge counts what the player has not looked at: the login's sync fetches the reports
// without showing them, and only the list that he opens reads them.
TEST_F(ArenaLadder, TheReportsStayUnreadUntilThePlayerOpensTheirList) {
    connectAs(Profile::veteran);
    std::vector<uint16_t> pushed;
    // Listening starts before the first request, so the exact lists checked below also prove that
    // neither fetching nor opening the reports pushes a count.
    listen<HistUnreadNum>([&](const HistUnreadNum& push) { pushed.push_back(push.unread); });
    const HistGetListReply synced = ask<HistGetListReply>(HistGetList{.table = kmMailsTableBattle});
    ASSERT_EQ(synced.reports.size(), 3u);
    EXPECT_EQ(synced.unread, 3);
    // A failed ASSERT inside the lambda leaves only the lambda; the test itself runs on.
    const auto challenge = [&](size_t index) {
        const sandbox::Townsperson& opponent = sandbox::townsperson(index);
        ASSERT_EQ(ask<PvpFightResult>(PvpFight{.roleID = opponent.roleId}).result, PvpFightResult::fought)
            << index;
    };
    challenge(30);
    EXPECT_THAT(pushed, testing::ElementsAre(4));

    const uint64_t newest = std::ranges::max(synced.reports, {}, &MailReportRecord::mailID).mailID;
    // Sending a mailID is what marks this request as a reading. The ID predates the fourth report,
    // yet that one is read too: unread goes 3, 4, 0, and the next fight makes it 1.
    const HistGetListReply opened =
        ask<HistGetListReply>(HistGetList{.table = kmMailsTableBattle, .mailID = newest});
    EXPECT_EQ(opened.reports.size(), 4u);
    EXPECT_EQ(opened.unread, 0);
    challenge(31);
    EXPECT_THAT(pushed, testing::ElementsAre(4, 1));
}

// The newest fight of each place tells who holds it now, and the one he beat is the next on the ladder.
TEST_F(ArenaLadder, TheTopFightsTellTheLadderAsItStands) {
    connectAs(Profile::veteran);
    std::map<uint16_t, std::string> ladder;
    for (const Zan_DataPVPRank& row : ask<PvpGetListReply>(PvpGetList{}).opponents)
        ladder[row.roleRank] = row.name;
    const auto top = ask<PvpGetFirstEightReplaysReply>(PvpGetFirstEightReplays{}).replays;
    ASSERT_EQ(top.size(), 8u);
    std::set<uint16_t> told;
    for (const p_pvp_replay_info& fight : top) {
        EXPECT_LE(fight.firstNumber, 8) << fight.firstName;
        // Only the first fight listed for a place is compared with the ladder; a later one for the
        // same place may name a former holder.
        if (!told.insert(fight.firstNumber).second) continue;
        EXPECT_EQ(ladder[fight.firstNumber], fight.firstName);
        // Place 8 is checked against row 9, so the opponents must reach one row past the top
        // eight. A missing row reads as an empty name.
        EXPECT_EQ(ladder[fight.firstNumber + 1u], fight.secondName);
    }
}

}  // namespace
