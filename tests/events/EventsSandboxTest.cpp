/*
 * Drives the event managers through their real requests against a sandbox player, instead of
 * handing them prepared replies. Each test loads a profile, sends requests, calls settle so that
 * the answers arrive, and then compares what the managers hold with each other or with the
 * player's own state. Anything read before settle is still the old state, so the order of request,
 * settle and check matters throughout.
 */
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/Zan_FireCrackerManager.h"
#include "Game/events/data/Vey_DailyRewardDataManager.h"
#include "Game/events/data/Vey_TurnTableManager.h"
#include "Game/events/data/Zan_GiftMoneyManager.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "engine/render/Pictures.h"
#include "sandbox/player/Trainer.h"
#include "tests/support/game/SandboxTest.h"

namespace {

struct EventsSandbox : SandboxTest {
    // These managers are shared instances, bound before a test body runs; only the task interface
    // is made anew for the fixture.
    Zan_MoneyEevntManager& activities = *Zan_MoneyEevntManager::getInstance();
    Vey_DailyRewardDataManager& month = *Vey_DailyRewardDataManager::getInstance();
    Zan_KingTreasuresEventManager& hunt = *Zan_KingTreasuresEventManager::getInstance();
    Vey_TurnTableManager& wheel = *Vey_TurnTableManager::getInstance();
    Zan_GiftMoneyManager& giftMoney = *Zan_GiftMoneyManager::getInstance();
    Ref<Vey_TaskSystemInterface> tasks = make<Vey_TaskSystemInterface>();

    // Connects first, then asks for the state of every event the fixture holds. The returned
    // player is the sandbox's side of the account, which lets a test check balances and tries
    // without going through the managers.
    sandbox::Player& load(Profile profile) {
        sandbox::Player& player = connectAs(profile);
        activities.cs_activity_get_list();
        activities.cs_activity_energy();
        activities.cs_activity_sign_emperor_info();
        month.cs_sign_reward_info();
        hunt.cs_onLoading_Scene();
        wheel.onLoadingScene();
        giftMoney.cs_onLoading_Scene();
        tasks->onLoadingScene();
        // The activity list is filled only by the answers delivered here. Without this call the
        // loop below would have no activities to ask about, or outdated ones.
        settle();
        for (const Zan_MoneyEevntData& activity : activities.getEventList())
            activities.cs_activity_info(activity.activityID);
        settle();
        return player;
    }
};

// The town's best have set off no more than the whole town, in falling order, the player among them.
TEST_F(EventsSandbox, TheFireCrackersTopListAgreesWithTheTownsCount) {
    load(Profile::veteran);
    // Brings in the player's name, which the search in the ranking below depends on.
    Zan_RoleData::getInstance()->cs_role_info();
    Zan_FireCrackerManager& fire = *Zan_FireCrackerManager::getInstance();
    fire.cs_firecracker_open();
    settle();
    // The set-off comes before the ranking is requested, so that the list already includes the
    // player's new mark.
    fire.cs_firecracker_setoff(SetOffKind::tenTimes);
    settle();
    fire.cs_firecracker_rank();
    settle();
    const std::vector<p_firecracker_rank>& ranks = fire.getRanks();
    ASSERT_FALSE(ranks.empty());
    uint64_t total = 0;
    for (size_t i = 0; i < ranks.size(); ++i) {
        total += ranks[i].mark;
        EXPECT_EQ(ranks[i].rank, i + 1);
        // Equal marks may stand next to each other; only a rise from one place to the next is
        // wrong.
        if (i > 0) EXPECT_GE(ranks[i - 1].mark, ranks[i].mark) << "place " << i + 1;
    }
    EXPECT_LE(total, fire.getServerSetoffNumber());
    const auto own =
        std::ranges::find(ranks, Zan_RoleData::getInstance()->getName(), &p_firecracker_rank::name);
    // Without this stop, a player missing from the list would make the next line read past its
    // end.
    ASSERT_NE(own, ranks.end());
    EXPECT_EQ(own->mark, fire.getSetOffNumber());
}

TEST_F(EventsSandbox, ANewcomerFindsEveryEventRunning) {
    load(Profile::newcomer);
    ASSERT_FALSE(activities.getEventList().empty());
    for (const Zan_MoneyEevntData& activity : activities.getEventList()) {
        EXPECT_TRUE(engine::findFrame(activity.icon) && activity.getUnitByID(0)) << activity.name;
    }
    EXPECT_GT(activities.getEventEnergyByIndex(3)->enTime, int64_t{serverTime()});
    EXPECT_TRUE(activities.getSignEmperor().getIsHasEmperor());
    EXPECT_EQ(month.statusOfDay(1), DailyRewardStatus::today);
    EXPECT_TRUE(giftMoney.getIsOpen() && wheel.queryCardByPos(12));
    EXPECT_EQ(tasks->getComplateTaskCount(), 0u);
    EXPECT_FALSE(hunt.getIsOpen()) << "the hunt opens at level 15";
    // Fourteen pushes, which take a newcomer from level 1 to 15.
    for (int level = 1; level < 15; ++level) sandbox_.push("level-up");
    // The manager keeps its last answer, so it has to ask again before the new level shows.
    hunt.cs_treaHouse_is_open();
    settle();
    EXPECT_TRUE(hunt.getIsOpen());
}

// The veteran's sheet shows all his explorations and arena tries left: the tasks that count them say so too,
// and move with the first of each.
TEST_F(EventsSandbox, AVeteransDailyTasksCountWhatHisCountersShowGone) {
    sandbox::Player& player = load(Profile::veteran);
    ASSERT_EQ(sandbox::triesUsed(player, kBuyTimesType::discovery), 0);
    ASSERT_EQ(sandbox::triesUsed(player, kBuyTimesType::pvp), 0);
    for (const uint32_t id : {20002, 20003}) {
        // The entry is looked up by id and may be absent, so this must hold before its value is
        // read.
        ASSERT_TRUE(tasks->getTaskServerDataById(id));
        EXPECT_EQ(tasks->getTaskServerDataById(id)->value, 0u) << id;
    }
    // Spends directly on the sandbox player, so the count moves from 0 to 1 with no request and no
    // settle.
    ASSERT_TRUE(sandbox::spendTries(player, kBuyTimesType::discovery));
    EXPECT_EQ(sandbox::triesUsed(player, kBuyTimesType::discovery), 1);
}

TEST_F(EventsSandbox, AVeteranSpendsAndCollects) {
    sandbox::Player& player = load(Profile::veteran);
    const int64_t coins = balance(player, Currency::coins);
    activities.cs_activity_draw(2, 0);
    settle();
    EXPECT_EQ(activities.findUnit(2, 0)->alreadyDrawTimes, 1);
    // Compared before the batch below is sent, since rewards collected there could change the
    // coins and hide the price of 50000.
    EXPECT_EQ(balance(player, Currency::coins), coins - 50000);

    const uint32_t mark = hunt.getMark();
    // From here the requests go out together and one settle delivers all the answers. Within the
    // hunt and the wheel, exploring comes before opening the box.
    activities.cs_activity_sign_up();
    month.cs_sign_reward(SignRewardKind::today, 10);
    giftMoney.cs_activity_rebate_get_reward(1);
    for (const uint32_t id : {20001, 20004}) tasks->cs_task_operate(TaskOperation::claim, id);
    hunt.cs_treaHouse_explore_ten();
    hunt.cs_treaHouse_open_base_box(2);
    wheel.cs_lucky_roll_explore_one();
    wheel.cs_lucky_roll_open_base_box(2);
    settle();
    EXPECT_EQ(activities.getSignEmperor().signDay, 3);
    EXPECT_EQ(month.getSumSignCount(), 10);
    EXPECT_EQ(giftMoney.getRebateItemByActivityID(1)->status, Zan_DataRebateItem::Status::collected);
    EXPECT_EQ(tasks->getTaskServerDataById(20001)->status, TaskStatus::finished);
    // This task was not among those claimed above, yet it must now be ready to claim.
    EXPECT_EQ(tasks->getTaskServerDataById(70001)->status, TaskStatus::claimable);
    EXPECT_GT(hunt.getMark(), mark);
    // The hunt uses the number 2 both to open its box and to query it, whereas the wheel's box is
    // opened as 2 and queried as 1.
    EXPECT_TRUE(hunt.getIsBoxOpened(2) && wheel.isBaseBoxOpen(1) && wheel.isInRankList());
    EXPECT_EQ(wheel.getFreeTimes(), 2);
}

}  // namespace
