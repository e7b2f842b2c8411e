// A battle report replays the fight that it tells of: the attacker's team on the attacking side, the
// defender's on the other, and the side that the report names as the winner wins.
#include "Game/player/data/TeamMessages.h"
#include "Game/social/data/MailMessages.h"
#include "tests/support/game/SandboxTest.h"

namespace {

struct MailReplay : SandboxAskTest {
    /// The monsters of the attacking side and of the defending one.
    static std::array<std::vector<uint16_t>, 2> sidesOf(const sc_fight& fight) {
        std::array<std::vector<uint16_t>, 2> found;
        for (const p_fighter& fighter : fight.fighters)
            if (fighter.typeID != 0) found[fighter.position < 0].push_back(fighter.typeID);
        return found;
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
        std::vector<uint16_t> opponent;
        for (const Vey_GerView& monster : ask<GerViewOtherReply>(GerViewOther{{report.senderID, 1}}).team)
            opponent.push_back(monster.typeID);
        const bool defended = report.flags & ReportFlag::defended;
        (defended ? sawDefence : sawAttack) = true;
        const auto sides = sidesOf(replay.fight);
        std::vector<uint16_t> opponentSide = sides[defended ? 0 : 1];
        std::ranges::sort(opponentSide);
        std::ranges::sort(opponent);
        EXPECT_EQ(opponentSide, opponent) << report.senderName;
        EXPECT_EQ(replay.fight.won(), bool(report.flags & ReportFlag::attackerWon)) << report.senderName;
    }
    EXPECT_TRUE(sawDefence && sawAttack);
}

}  // namespace
