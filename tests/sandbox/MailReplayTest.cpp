// A battle report replays the fight that it tells of: the attacker's team on the attacking side, the
// defender's on the other, each monster in its form, and the side that the report names as the winner
// wins; a fight of the player's own replays blow for blow.
#include "Game/player/data/TeamMessages.h"
#include "Game/pvp/data/ArenaMessages.h"
#include "Game/social/data/MailMessages.h"
#include "tests/support/game/SandboxTest.h"

namespace {

struct MailReplay : SandboxAskTest {
    using Monster = std::pair<uint16_t, int>;

    /// The monsters of the attacking side and of the defending one, by kind and rank.
    static std::array<std::vector<Monster>, 2> sidesOf(const sc_fight& fight) {
        std::array<std::vector<Monster>, 2> found;
        for (const p_fighter& fighter : fight.fighters)
            if (fighter.typeID != 0) found[fighter.position < 0].emplace_back(fighter.typeID, fighter.rank);
        return found;
    }

    static std::vector<std::tuple<int8_t, uint16_t, int64_t>> blowsOf(const sc_fight& fight) {
        std::vector<std::tuple<int8_t, uint16_t, int64_t>> blows;
        for (const p_action& action : fight.actions)
            blows.emplace_back(action.actor, action.actionID, action.hpDelta);
        return blows;
    }
};

TEST_F(MailReplay, EachReportReplaysItsAttackerAgainstItsDefender) {
    connectAs(Profile::veteran);
    const auto reports = ask<HistGetListReply>(HistGetList{.table = kmMailsTableBattle}).reports;
    ASSERT_FALSE(reports.empty());
    bool sawDefence = false, sawAttack = false;
    for (const MailReportRecord& report : reports) {
        const HistReplayResult replay =
            ask<HistReplayResult>(HistReplay{.mailID = report.mailID, .table = kmMailsTableBattle});
        ASSERT_EQ(replay.result, 1) << report.senderName;
        std::vector<Monster> opponent;
        for (const Vey_GerView& monster : ask<GerViewOtherReply>(GerViewOther{{report.senderID, 1}}).team)
            opponent.emplace_back(monster.typeID, monster.rank);
        const bool defended = report.flags & ReportFlag::defended;
        (defended ? sawDefence : sawAttack) = true;
        const auto sides = sidesOf(replay.fight);
        std::vector<Monster> opponentSide = sides[defended ? 0 : 1];
        std::ranges::sort(opponentSide);
        std::ranges::sort(opponent);
        EXPECT_EQ(opponentSide, opponent) << report.senderName;
        EXPECT_EQ(replay.fight.won(), bool(report.flags & ReportFlag::attackerWon)) << report.senderName;
    }
    EXPECT_TRUE(sawDefence && sawAttack);
}

TEST_F(MailReplay, ALadderChallengeReplaysAsItWasFought) {
    connectAs(Profile::veteran);
    const Zan_DataPVPRank target = ask<PvpGetListReply>(PvpGetList{}).opponents.back();
    const PvpFightResult fought = ask<PvpFightResult>(PvpFight{target.roleID, target.roleRank});
    ASSERT_EQ(fought.result, PvpFightResult::fought);
    const auto reports = ask<HistGetListReply>(HistGetList{.table = kmMailsTableBattle}).reports;
    const auto report = std::ranges::max_element(reports, {}, &MailReportRecord::mailID);
    ASSERT_NE(report, reports.end());
    const HistReplayResult replay =
        ask<HistReplayResult>(HistReplay{.mailID = report->mailID, .table = kmMailsTableBattle});
    EXPECT_EQ(sidesOf(replay.fight), sidesOf(fought.fight));
    EXPECT_EQ(blowsOf(replay.fight), blowsOf(fought.fight));
    EXPECT_EQ(replay.fight.won(), fought.fight.won());
}

}  // namespace
