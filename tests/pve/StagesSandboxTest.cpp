/*
 * Plays whole stretches of the game against the sandbox server, each from a ready-made profile.
 * Requests go out either through a manager, whose stored state is read after settle, or through
 * ask, which returns the reply itself. Nothing sent has an effect on the client's state that a
 * test may rely on until settle has run. Named pushes put the server into situations that would
 * take long to reach by play, such as a lost fight or a late floor.
 */
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/data/Vey_AbsolvedInterface.h"
#include "Game/pve/data/Vey_BountyManager.h"
#include "Game/pve/data/Vey_ChapterInterface.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/data/Zan_ExplorerManager.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using namespace testing;

/// Stands in for the windows, which hear the replies that no manager keeps.
class StagesSandboxTest : public SandboxTest, protected MessageListener {
protected:
    template <class Reply, class Request>
    Reply ask(const Request& request, MessageId shift = 0) {
        std::optional<Reply> answer;
        // Listening starts before the request is sent, so the reply cannot be missed, and it must
        // stop before returning, because the callback writes to a local variable. The shift is
        // added to both ids, which lets one pair of message types serve both bosses. Without a
        // reply the test fails but goes on with a default one.
        listen<Reply>(Reply::id + shift, [&](const Reply& reply) { answer = reply; });
        send(Request::id + shift, request);
        settle();
        stopListening();
        EXPECT_TRUE(answer) << "no reply " << Reply::id + shift;
        return answer.value_or(Reply{});
    }

    void push(const std::string& name) {
        ASSERT_TRUE(sandbox_.push(name));
        settle();
    }
};

TEST_F(StagesSandboxTest, ANewcomerFightsIntoTheSecondChapter) {
    connectAs(Profile::newcomer);
    auto& campaign = *findEntrance<Vey_AbsolvedInterface>();
    EXPECT_EQ(ask<BattleChallengeReply>(BattleChallenge{1, 2}).result, BattleChallengeReply::chapterLocked);
    push("lose-next-fight");
    EXPECT_FALSE(ask<BattleChallengeReply>(BattleChallenge{1, 1}).fight.won());
    // Dungeon 1 is fought again here: the pushed defeat covers a single fight, and the lost
    // attempt does not count as a pass.
    for (uint16_t id = 1; id <= 10; ++id)
        ASSERT_TRUE(ask<BattleChallengeReply>(BattleChallenge{1, id}).fight.won());

    campaign.onLoadingScene();
    settle();
    EXPECT_THAT(*campaign.getChapterProgressByType(ChapterType::easy), FieldsAre(1, 11, 2, 0));
    EXPECT_EQ(ask<BattleStarRewardResult>(BattleStarReward{1, 4}).rewardState, 4);
    // The same box claimed a second time is refused with result 4. The 4 in the line above is
    // another field, the state after the successful claim.
    EXPECT_EQ(ask<BattleStarRewardResult>(BattleStarReward{1, 4}).result, 4);
}

TEST_F(StagesSandboxTest, AVeteranSweepsADungeonEmptyAndResetsIt) {
    connectAs(Profile::veteran);
    findEntrance<Vey_AbsolvedInterface>()->onLoadingScene();
    settle();
    Vey_ChapterInterface& chapter =
        *Vey_AbsolvedConfigure::getInstance()->getChapterInterface(3, ChapterType::easy);
    chapter.onEntryClicked(nullptr);
    settle();
    // The info arrives as an answer to the click, so it is there only after settle; the assertion
    // guards the dereference below.
    ASSERT_TRUE(chapter.getBattleInfo());
    EXPECT_THAT(chapter.getBattleInfo()->dungeonInfoList, SizeIs(9));

    // The order matters: the sweep uses up the five tries, only then does a challenge fail with
    // the offer to reset, and the reset brings the five back.
    EXPECT_THAT(ask<BattleDungeonRaidsResult>(BattleDungeonRaids{23}).rewards, SizeIs(5));
    EXPECT_TRUE(ask<BattleFail>(BattleChallenge{1, 23}).offersReset());
    EXPECT_EQ(ask<BattleResetDungeonResult>(BattleResetDungeon{1, 23}).restTimes, 5);
}

TEST_F(StagesSandboxTest, AnAdventureFindsACollectionAndACave) {
    connectAs(Profile::veteran);
    auto& explorer = *Zan_ExplorerManager::getInstance();
    // The reply goes to the listener in ask, so it is handed on to the explorer by hand to be
    // recorded.
    for (int i = 0; i < 8; ++i) explorer.sc_explore_one(ask<ExploreOneResult>(ExploreOne{}));
    EXPECT_THAT(explorer.getExplorerArray(), SizeIs(4));
    EXPECT_EQ(ask<ExploreCollectResult>(ExploreCollect{601}).result, 1);
    EXPECT_EQ(ask<ExploreCollectResult>(ExploreCollect{701}).result, 2);

    for (uint16_t id = 5001; id <= 5003; ++id) {
        EXPECT_TRUE(ask<ExploreChallengeReply>(ExploreChallengeEncounter{id}).fight.won());
    }
    // Claimed only after the three fights are won; the claim takes encounter 501 off the
    // explorer's list.
    explorer.cs_explore_encounter_pass_reward(501);
    explorer.cs_explore_all();
    settle();
    EXPECT_FALSE(explorer.getExplorerDataByID(501));
    EXPECT_GT(explorer.getExploreAllReward().coin, 0u);
}

TEST_F(StagesSandboxTest, ABountyPaysAndCosts) {
    connectAs(Profile::veteran);
    auto& role = *Zan_RoleData::getInstance();
    auto& bounty = *Vey_BountyManager::getInstance();
    role.cs_role_info();
    bounty.cs_bounty_self_info();
    settle();
    const int64_t diamonds = role.getDiamonds();
    const int32_t coins = role.getCoin();

    // All three requests go out before a single settle, so the balances below show their combined
    // effect on the amounts fetched beforehand.
    bounty.cs_bounty_buy_times();
    bounty.cs_bounty_buy_get_reward(102);
    bounty.cs_bounty_changllenge(103);
    settle();
    EXPECT_EQ(role.getDiamonds(), diamonds - 20);
    EXPECT_EQ(role.getCoin(), coins + 2000);
    EXPECT_EQ(bounty.getUnitByID(104)->isOPended, 1);
}

TEST_F(StagesSandboxTest, BothBossesAreFoughtToTheirEnd) {
    connectAs(Profile::veteran);
    auto& manager = *Zan_EventManager::getInstance();
    for (const BossEvent& event : {huLaoEvent, nanManEvent}) {
        const Zan_EventData& boss = manager.getEvenlist().of(event);
        event.send(BossOpenTime{});
        event.send(BossBuff{2});
        // The first fight is accepted with 1. The second comes too soon and gets 2, and the reborn
        // request below is what brings rebornTime back to 0.
        EXPECT_EQ(ask<BossFightResult>(BossFight{}, event.idShift).result, 1);
        EXPECT_EQ(ask<BossFightResult>(BossFight{}, event.idShift).result, 2);
        event.send(BossOpen{});
        event.send(BossReborn{});
        event.send(BossCurInfo{});
        settle();
        EXPECT_TRUE(boss.isBuffed && boss.rebornTime == 0);
        // Ranks count from 1 and the list from 0. If the player were missing from the list, at()
        // would throw instead of reading past the end.
        EXPECT_EQ(boss.harmList.at(boss.curRank - 1).harm, boss.curHarm);

        // The report on the boss ranks the player as its fight did.
        const Zan_EventHarm own = boss.harmList.at(boss.curRank - 1);
        // The next phase and the requests after it refresh the boss in place, which is why the
        // player's entry was copied above and not held by reference.
        push(std::string(event.tag) + "-next-phase");
        event.send(BossOpen{});
        event.send(BossLastInfo{});
        settle();
        EXPECT_THAT(boss.eventLastReport.luckyRoleList, SizeIs(3));
        EXPECT_THAT(boss.eventLastReport.huaInfoList, Contains(AllOf(Field(&Zan_EventHarm::name, own.name),
                                                                     Field(&Zan_EventHarm::harm, own.harm))));
    }
    EXPECT_FALSE(manager.getEvenlist().huLao.isOpen || manager.getIsHulaoOnLine());
    EXPECT_EQ(manager.getEvenlist().nanMan.boxStatus, NanManBox::ready);
    EXPECT_EQ(ask<NanManOpenBoxResult>(NanManOpenBox{}).result, 1);
}

TEST_F(StagesSandboxTest, ABossFightEndsWhenItsCountdownDoes) {
    connectAs(Profile::veteran);
    auto& manager = *Zan_EventManager::getInstance();
    const Zan_EventData& boss = manager.getEvenlist().nanMan;
    nanManEvent.send(BossOpen{});
    settle();
    ASSERT_EQ(boss.currentState, NanManPhase::fight);
    EXPECT_EQ(ask<BossFightResult>(BossFight{}, nanManEvent.idShift).result, 1);

    // The boss, hit but far from beaten, outlives its fight.
    std::optional<BossStopped> stop;
    listen<BossStopped>(nanManEvent.idOf<BossStopped>(), [&](const BossStopped& push) { stop = push; });
    // During the fight beginTime holds the moment the countdown ends, so passing the difference to
    // the server's present time moves the clock exactly there.
    sandbox_.server().passTime(boss.beginTime - sandbox_.server().now());
    settle();
    ASSERT_TRUE(stop);
    EXPECT_FALSE(stop->killed == 1 || manager.getIsNanMOnLine());
    // The push only tells that the fight stopped; the new phase and the state of the box come with
    // a fresh BossOpen.
    nanManEvent.send(BossOpen{});
    settle();
    EXPECT_EQ(std::tuple(boss.currentState, boss.boxStatus),
              std::tuple(NanManPhase::reward, NanManBox::bossSurvived));
}

TEST_F(StagesSandboxTest, AHuaRongRunReachesItsPassReward) {
    connectAs(Profile::veteran);
    auto& manager = *Zan_EventManager::getInstance();
    const Zan_EventData2& run = manager.getEvenlist().huaRong;
    manager.cs_hron_open_time();
    manager.cs_hron_info();
    manager.cs_hron_pass();
    manager.cs_hron_select(2);
    manager.cs_hron_info_on();
    settle();
    EXPECT_TRUE(run.isSelected && run.getDungeonByID(run.dungeonIDs[2]));

    push("huarong-tenth-floor");
    const int64_t coins = Zan_RoleData::getInstance()->getCoin();
    manager.cs_hron_fight(3);
    manager.cs_hron_buy(2);
    settle();
    // The run moves from the tenth floor to the eleventh, and the purchase leaves no morale.
    EXPECT_EQ(std::tuple(run.curDungeonNum, run.morale, run.attackAdd), std::tuple(11, 0u, 7));
    // The result tells of courage and the drop only.
    EXPECT_EQ(Zan_RoleData::getInstance()->getCoin(), coins);
    EXPECT_NE(run.isHaveSyccReward, 0);
    EXPECT_GT(ask<HronSuccRewardResult>(HronSuccReward{}).reward.gold, 0u);

    push("lose-next-fight");
    // It is the rank reply that is awaited here, not the fight's own: a lost fight is followed by
    // the new standing, whose best score is the ten floors passed.
    EXPECT_EQ(ask<HronRankReply>(HronFight{1}).bestScore, 10);
    EXPECT_EQ(run.challengeTimes, 2);
    // The standing is the player's place in today's list of the difficulty chosen, and in no other.
    const HronStanding standing = ask<HronRankReply>(HronRank{});
    const auto today = [&](uint8_t star) { return ask<HronCurRankListReply>(HronCurRankList{star}).roles; };
    const Zan_EventRole own = today(2).at(standing.rank - 1);
    EXPECT_EQ(std::tuple(own.name, own.sore), std::tuple("云雀", 10));
    EXPECT_THAT(today(1), Not(Contains(Field(&Zan_EventRole::name, own.name))));
}

}  // namespace
