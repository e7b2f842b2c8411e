// The event stages' screens against a server that is late, refuses, or answers nonsense.
#include "Game/battle/view/scenes/Zan_SceneGame.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/pve/data/BossRules.h"
#include "Game/pve/data/HuaRongRules.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/view/bosses/Zan_NodeHuLao.h"
#include "Game/pve/view/bosses/Zan_NodeHuLaoPreReport.h"
#include "Game/pve/view/bosses/Zan_NodeNanMan.h"
#include "Game/pve/view/huarong/Zan_LayerHuaRong.h"
#include "Game/pve/view/huarong/Zan_LayerHuarongReward.h"
#include "Game/pve/view/huarong/Zan_NodeHuaRong.h"
#include "Game/ui/Zan_Message.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "tests/support/game/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr, testing::Not;
using Ids = std::vector<MessageId>;

TEST(BossRulesTest, SharesFormsAndBoxes) {
    // The share is cut, not rounded: 12.349678 percent shows as 12.34. A total of 0 must give 0
    // instead of a division by zero.
    EXPECT_EQ(cutShareText(12'349'678, 100'000'000), "12.34%");
    EXPECT_EQ(cutShareText(5, 0), "0.00%");
    EXPECT_EQ(shareOfHp(5, 0), 0);
    // The limits belong to the next bar: 76 is still bar 0, exactly 75 is bar 1.
    for (const auto [percent, bar] : {std::pair{76.f, 0u}, {75, 1}, {50, 2}, {25, 3}})
        EXPECT_EQ(hpBarIndex(percent), bar);
    // Forms change just after 80 and 160, so those two levels keep the lower form.
    for (const auto [level, form] : {std::pair{80, 1}, {81, 2}, {160, 2}, {161, 3}})
        EXPECT_EQ(bossCardForm(level), form);
    const TypedReward known = TypedReward::item(1);
    // The list ends at the first unknown kind. The known reward behind it is left out too, so two
    // remain of four.
    EXPECT_EQ(bossBoxRewards({{known, known, {TypedReward::Kind{9}}, known}}).size(), 2u);
}

TEST(HuaRongRulesTest, TheCourageTargetStaysWithinItsRoute) {
    // Columns are target, route, steps and result. One step is 10, 15 or 20 on routes 0, 1 and 2.
    // A move past the limit is dropped whole, not shortened: 910 + 100 would pass 1000, so it
    // stays 910, and 15 - 20 would fall below 0, so it stays 15. A target already above the limit
    // may still come down, from 1600 to 1590.
    const int cases[][4] = {{990, 0, 1, 1000},  {1000, 0, 1, 1000}, {900, 0, 10, 1000}, {910, 0, 10, 910},
                            {1485, 1, 1, 1500}, {15, 2, -1, 15},    {200, 2, -10, 0},   {1600, 0, -1, 1590}};
    for (const auto& [target, route, steps, expected] : cases)
        EXPECT_EQ(stepCourageTarget(target, static_cast<size_t>(route), steps), expected) << target;
}

class EventScreensTest : public GameTest {
protected:
    static constexpr int32_t now = 1'700'000'000;

    EventScreensTest() { setServerTime(now); }

    void huLaoOpensAt(int32_t time) { receive(HuLaoOpenReply{0, {.beginTime = time}}); }
    // The phase comes first and the fight state second. A rebornTime of 0 lets the player fight at
    // once.
    void nanManFights(int32_t rebornTime) {
        receive(NanManOpenReply{NanManPhase::fight, 0, {.beginTime = now + 600}});
        receive(nanManEvent.idOf<BossFightState>(), BossFightState{.rebornTime = rebornTime});
    }

    /// Gives every request the same answer for a minute, and counts them.
    size_t requestsWhileAnswering(const std::function<void()>& answer) {
        size_t count = 0;
        // 120 steps of half a second make the minute. Reading the ids clears them, so no request
        // is counted twice, and the answer is given once per step even if several requests went
        // out.
        for (int step = 0; step < 120; ++step) {
            runSeconds(0.5f);
            const size_t requests = sentIds().size();
            count += requests;
            if (requests > 0) answer();
        }
        return count;
    }

    // Refers to the manager's own data, so a test can set values that the screens read.
    Zan_EventData2& run_ = Zan_EventManager::getInstance()->getEvenlist().huaRong;
};

TEST_F(EventScreensTest, TheOpeningIsAskedForOnTheServersClock) {
    show(make<Zan_NodeHuLao>());
    huLaoOpensAt(now + 3700);
    // Two and a half seconds on, 3698 seconds remain, shown as 01:01:38.
    runSeconds(2.5f);
    EXPECT_THAT(shownText(), HasSubstr("01:01:38"));
    EXPECT_EQ(sentIds(), Ids{11201});
    // Only the server clock jumps here. Reaching the opening time by that clock must trigger the
    // second request.
    setServerTime(now + 3700);
    runSeconds(0.1f);
    EXPECT_EQ(sentIds(), Ids{11201});
    EXPECT_TRUE(isWaiting());
}

TEST_F(EventScreensTest, ATimeThatIsPastIsAskedAboutOnlyAFewTimes) {
    const auto expectFewRequests = [&](Node* screen, const std::function<void()>& answer) {
        // Showing the screen already sent a request, which is dropped so that only the repeats are
        // counted.
        sentIds();
        // The first answer carries a time already past, which starts the repeats. They must stop
        // after three, although the same answer keeps coming.
        answer();
        EXPECT_EQ(requestsWhileAnswering(answer), 3u);
        EXPECT_FALSE(isWaiting());
        // The screen is removed before the next one is shown, otherwise its requests would be
        // counted as well.
        screen->removeFromParent();
        runSeconds(0.1f);
    };
    expectFewRequests(show(make<Zan_NodeHuLao>()), [&] { huLaoOpensAt(now - 1); });
    expectFewRequests(show(make<Zan_NodeNanMan>()),
                      [&] { receive(NanManOpenReply{NanManPhase::reward, 0, {.beginTime = now}}); });
    expectFewRequests(show(make<Zan_LayerHuaRong>()), [&] { receive(HronClosedInfo{now}); });
}

TEST_F(EventScreensTest, NoResultLeavesTheWaitBoxUp) {
    // The optional text before the code is a leading byte that two of the messages carry ahead of
    // their result.
    const auto expectAllEndTheWait = [&](std::initializer_list<MessageId> ids, std::string_view before = "") {
        for (const MessageId id : ids) {
            for (const char* code : {"02", "03", "04", "63"}) {
                Zan_Message::showWait();
                receiveHex(id, std::string(before) + code);
                EXPECT_FALSE(isWaiting()) << id << " with " << code;
            }
        }
    };
    // All four screens stand together, so the messages listed below find the screen that handles
    // them.
    show(make<Zan_NodeHuLao>());
    show(make<Zan_NodeNanMan>());
    show(make<Zan_LayerHuaRong>());
    show(make<Zan_NodeHuaRong>());
    expectAllEndTheWait({11232, 11242, 12432, 12442, 12453, 11306, 11322, 11332});
    expectAllEndTheWait({11206, 12406}, "01");
}

TEST_F(EventScreensTest, AnAutomaticFightWaitsForTheBattleAndIsNotRepeatedWhenRefused) {
    engine::settings().setBool(SettingKey::autoNanMan, true);
    show(make<Zan_NodeNanMan>());
    nanManFights(0);
    runSeconds(0.1f);
    // The automatic fight, 12431, follows the opening request without a tap.
    EXPECT_EQ(sentIds(), (Ids{12401, 12431}));

    const Scene* home = engine::runningScene();
    // Success opens the battle, and the player is reborn at now + 1 while it still runs.
    receive(nanManEvent.idOf<BossFightResult>(), BossFightResult{.result = 1, .rebornTime = now + 1});
    nanManFights(now + 1);
    runSeconds(0.1f);
    ASSERT_NE(engine::runningScene(), home);
    // The rebirth time has passed, but the battle scene is on top, so no 12431 may go out yet.
    setServerTime(now + 10);
    runSeconds(0.1f);
    EXPECT_EQ(sentIds(), Ids{12401});

    engine::director().popScene();
    // Once back, the fight is requested again. After refusal 5 it must not be repeated for the
    // whole minute.
    const auto refuse = [&] { receive(nanManEvent.idOf<BossFightResult>(), BossFightResult{5}); };
    EXPECT_EQ(requestsWhileAnswering(refuse), 1u);
}

TEST_F(EventScreensTest, AnAutomaticBattleOutlivesALostReply) {
    engine::settings().setBool(SettingKey::autoNanMan, true);
    show(make<Zan_NodeNanMan>());
    sentIds();
    const auto requestsAfterTheState = [&] {
        nanManFights(0);
        runSeconds(0.1f);
        return sentIds();
    };
    // While the first request has no reply, a further state must not send another. After 31
    // seconds the wait is given up and the fight is requested again.
    EXPECT_EQ(requestsAfterTheState(), Ids{12431});
    EXPECT_EQ(requestsAfterTheState(), Ids{});
    runSeconds(31);
    EXPECT_EQ(requestsAfterTheState(), Ids{12431});
}

/// However many hits a push brings, either boss shows the latest few, and older numbers make room.
TEST_F(EventScreensTest, OnlyTheLatestHitsAreShown) {
    // Both ends are included, so 1 to 5000 makes 5000 hits in one push.
    const auto pushOf = [](int first, int last) {
        BossHarms hits;
        for (int hit = first; hit <= last; ++hit) hits.harms.push_back({fmt::format("hit{}", hit), 10});
        return hits;
    };
    // Searches the tree depth first for the layout name, and gives null if no node has it.
    const auto zoneOf = [](const Node* screen) {
        const std::function<const Node*(const Node*)> find = [&](const Node* node) -> const Node* {
            if (node->getLayoutName() == "damagezone") return node;
            for (const Node* child : node->getChildren()) {
                if (const Node* found = find(child)) return found;
            }
            return nullptr;
        };
        return find(screen);
    };
    for (const bool nanMan : {false, true}) {
        SCOPED_TRACE(nanMan);
        const Node* screen = nanMan ? static_cast<Node*>(show(make<Zan_NodeNanMan>()))
                                    : static_cast<Node*>(show(make<Zan_NodeHuLao>()));
        // Both bosses use the same message types under different ids, so the id is taken from the
        // event being tested.
        const MessageId hits = (nanMan ? nanManEvent : huLaoEvent).idOf<BossHitsPush>();
        receive(hits, pushOf(1, 5000));
        receive(hits, pushOf(5001, 5002));
        const Node* zone = zoneOf(screen);
        // Six numbers remain. After hit 5002 these are 4997 to 5002, oldest first.
        ASSERT_EQ(zone->getChildren().size(), 6u);
        EXPECT_THAT(textIn(zone->getChildren().front().get()), HasSubstr("hit4997"));
        EXPECT_THAT(textIn(zone->getChildren().back().get()), HasSubstr("hit5002"));
    }
}

TEST_F(EventScreensTest, TheStopMessageOutlastsTheStateAndComesWithoutIt) {
    show(make<Zan_NodeHuLao>());
    // The text uses the values as 7 damage, 9 badges and 8 coins.
    receive(BossStopped{1, 7, 8, 9});
    // Two states arrive while the box is up, and neither may close it.
    for (int states = 0; states < 2; ++states) {
        huLaoOpensAt(now + 600);
        runSeconds(0.5f);
        EXPECT_THAT(boxText(), HasSubstr("7点伤害，获得9徽章和8金币"));
    }
    tapButton("确定");
    // Once confirmed, the message must not return with the next state.
    huLaoOpensAt(now + 600);
    runSeconds(0.5f);
    EXPECT_EQ(boxText(), "");
    // No state follows this stop, so the message has to appear by itself after a few seconds.
    receive(BossStopped{0});
    runSeconds(6);
    EXPECT_THAT(boxText(), HasSubstr("时间到了"));
}

TEST_F(EventScreensTest, ALastReportShowsElevenPlacesAndEveryLuckyPlayer) {
    // The percent sign in a player's name must come out as typed, not be read as a format.
    BossBeatenReport report{.luckyRoles = {"lucky%s", "luckier"}};
    // Twelve places go in, one more than is shown, so p12 must be missing.
    for (int place = 1; place <= 12; ++place) report.ranking.push_back({"p" + std::to_string(place), 5});
    receive(report);
    EXPECT_THAT(textIn(show(make<Zan_NodeHuLaoPreReport>(huLaoEvent, BossReport::last))),
                testing::AllOf(HasSubstr("p11"), Not(HasSubstr("p12")), HasSubstr("5 (0.00%)"),
                               HasSubstr("lucky%s"), HasSubstr("luckier")));
}

TEST_F(EventScreensTest, StarsBeyondTheFourAreBounded) {
    receive(HronOpenInfo{.star = 200, .selected = 1});
    show(make<Zan_LayerHuaRong>());
    // There are prizes for four star levels: 0 is shown as the first and 200 as the fourth. The
    // line break before the number keeps a longer number with the same ending from matching.
    for (const auto& [star, firstPrize] : {std::pair{uint8_t{0}, "\n100钻石"}, {200, "\n400钻石"}}) {
        receive(HronCurRankListReply{{star}});
        runSeconds(0.5f);
        EXPECT_THAT(shownText(), HasSubstr(firstPrize));
    }
}

TEST_F(EventScreensTest, ThereIsOnePassRewardWindowWhoseViewsKeepTheirPlaces) {
    // Floor 39 leads to views for floors 40 (0028) and 30 (001E), both with star 2.
    const HronRunState state{.floor = 39, .passReward = 1};
    run_.star = 2;
    receive(state);
    Node* stage = show(make<Zan_NodeHuaRong>());
    runSeconds(0.1f);
    // The same state comes again while the window is open. It must not open a second one, so only
    // one pair of requests is expected.
    receive(state);
    runSeconds(0.1f);
    EXPECT_EQ(sentHex(), "2C71 02 0028 | 2C71 02 001E");

    // Replies are matched by order: this refusal belongs to floor 40 and the next reply to floor
    // 30, which stands first in the window.
    receive(HronRewardViewResult{2});
    receive(HronRewardViewResult{1, {.coin = 1, .roleExp = 2, .gerExp = 3, .gold = 4, .reputation = 5}});
    const std::string text = textIn(stage);
    // If the second text were missing, the position would be the largest value and this would
    // pass, so the next check asks for that text too.
    EXPECT_LT(text.find("钻石*4"), text.find("暂无"));
    EXPECT_THAT(text, testing::AllOf(HasSubstr("暂无"), Not(HasSubstr("*5"))));

    receive(HronSuccRewardResult{1});
    EXPECT_EQ(toastText(), "领取失败");
    // After the failed claim the window is gone, so the same state opens it again with two new
    // requests.
    receive(state);
    runSeconds(0.1f);
    EXPECT_EQ(sentIds(), (Ids{11377, 11377}));
}

TEST_F(EventScreensTest, ALostAutomaticFightIsToldEvenWithoutTheStanding) {
    // The reply carries a VIP level and a trainer level, either of which unlocks automatic fights.
    // Here neither is met, and a VIP level of 0 later satisfies the rule.
    receive(HronPassReply{3, 50});
    show(make<Zan_NodeHuaRong>());
    tapButton("onAutoBattleClick");
    EXPECT_THAT(toastText(), HasSubstr("VIP3或训练师等级达到50级"));
    receive(HronPassReply{0, 50});
    tapButton("onAutoBattleClick");
    receive(HronFightResult{1});
    EXPECT_TRUE(isWaiting());
    // The standing never arrives. The wait has to end on its own and offer the battle all the
    // same.
    runSeconds(22);
    EXPECT_THAT(shownText(), HasSubstr("观看战斗"));
}

TEST_F(EventScreensTest, ARoutesBossStandsOutInItsBattle) {
    receive(HronRunState{.floor = 1, .dungeonIDs = {11, 12, 13}});
    show(make<Zan_NodeHuaRong>());
    tapButton("onTwoClick");
    receive(HronFightResult{1});
    runSeconds(0.1f);
    // Stays empty if no battle scene is among the children, so the comparison also shows that the
    // battle opened.
    std::string flags;
    for (const auto& child : engine::runningScene()->getChildren()) {
        if (const auto* battle = dynamic_cast<const Zan_SceneGame*>(&*child))
            flags = battle->getFightData().flags;
    }
    EXPECT_EQ(flags, "010000");
}

TEST_F(EventScreensTest, ARewardCardTurnsOverAndClaimsOnce) {
    show(make<Zan_NodeHuarongCard>(RewardTempleteValue{RewardKind::monster, 4010, 2}))
        ->setPosition({320, 480});
    // The first tap turns the card and claims it. The pause lets the turn finish, and the second
    // tap must not send another 11370.
    for (int taps = 0; taps < 2; ++taps) {
        tapButton("onCardClick");
        runSeconds(0.5f);
    }
    EXPECT_THAT(shownText(), HasSubstr("岩角羊:2"));
    EXPECT_EQ(sentIds(), Ids{11370});
}

}  // namespace
