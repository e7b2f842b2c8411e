/*
 * Opens reward windows over the main scene of a sandbox game, presses their buttons and checks the
 * text shown, the requests sent and whether the window has gone. RewardWindows plays as the
 * veteran profile, whose items and monsters the tests count on; SmallWindows needs no such player
 * and tries single controls on a plain GameTest. Most steps are followed by run time or settle(),
 * because windows open, close and answer over several frames.
 */
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/growth/view/compose/Vey_LayerSelectMaterial.h"
#include "Game/growth/view/enchant/Zan_LayerCireCleChange.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/TaskMessages.h"
#include "Game/player/data/showRewards.h"
#include "Game/player/view/Vey_LayerFlipWindow.h"
#include "Game/player/view/Vey_LayerLevelUpEffect.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/rewards/view/RewardIcons.h"
#include "Game/rewards/view/Vey_LayerMysteryBox.h"
#include "Game/rewards/view/Vey_LayerRewardContainer.h"
#include "Game/rewards/view/Vey_LayerRewardMoreCard.h"
#include "Game/rewards/view/Vey_Layermultiboxshow.h"
#include "Game/rewards/view/Zan_LayerKingBoxInfo.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/rewards/view/Zan_LayerRewardOne.h"
#include "Game/rewards/view/ranks/Vey_CommonRankLayer.h"
#include "Game/rewards/view/ranks/Vey_LayerRankReward.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/Zan_RenderLayer.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "sandbox/items/Items.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Kind, id and number: two of item 10401, which the windows write as "*2".
constexpr RewardTempleteValue sword{RewardKind::item, 10401, 2};
constexpr RewardTempleteValue monster{RewardKind::monster, 4010, 1};

class RewardWindows : public SandboxTest {
protected:
    RewardWindows() : player_(startAs(Profile::veteran)) {}

    // The result is weak, so it turns false once the window is closed and nothing else holds it. A
    // caller that wants to see that must pass a temporary and keep no Ref of its own.
    template <class Window>
    Weak<Window> open(const Ref<Window>& window, std::string_view shot = {}) {
        pushOverMainScene(*window);
        runSeconds(0.5f);
        if (!shot.empty()) screenshot(shot);
        return window.get();
    }
    /// Where the summon pages put their pop-ups: over the header and the command bar.
    void openOverAll(const Ref<Zan_LayerWindow>& window, std::string_view shot) {
        scene()->addChild(window, ZOrder::detail);
        runSeconds(0.5f);
        screenshot(shot);
    }
    // The button goes by its handler or node name, such as onCloseClick, or by the text on it,
    // such as 选择.
    void press(const std::string& button) {
        tapButton(button);
        settle();
    }

    sandbox::Player& player_;
};

TEST_F(RewardWindows, ATaskBoxClaimsOnlyAFinishedTaskAndCanAlwaysBeLeft) {
    using enum Zan_LayerRewardMore::TaskState;
    sandbox_.setSilent(true);
    const auto claim = [] {
        findEntrance<Vey_TaskSystemInterface>()->cs_task_operate(TaskOperation::claim, 7);
    };
    // The two states that must send nothing come first, while the record of sent requests is still
    // empty.
    for (const auto state : {notDone, claimed}) {
        const auto box = open(Zan_LayerRewardMore::createTaskBox({sword, monster}, state, claim), "task-box");
        press("onCloseClick");
        EXPECT_FALSE(box);
        EXPECT_EQ(sentHex(), "");
    }
    const auto box = open(Zan_LayerRewardMore::createTaskBox({sword}, claimable, claim));
    press("m_pNodeBtn");
    EXPECT_FALSE(box);
    EXPECT_THAT(sentIds(), ElementsAre(TaskOperate::id));
}

TEST_F(RewardWindows, ResolvingAgainCannotBePaidWithWhatItWouldTakeBack) {
    constexpr uint16_t ticket = 20031;
    auto* items = ItemManager::getInstance();
    // The cost is asked for beforehand and its request forgotten, so that the empty sentHex()
    // below speaks of the button alone.
    items->cs_item_decompose_again_cost();
    settle();
    sandbox_.forgetRequests();
    // More than is owned, which must not wrap round to plenty.
    const RewardTempleteValue gained{RewardKind::item, ticket, items->getItemEntityCount(ticket) + 1};
    // At least one ticket must be owned for the check to mean anything. With 3 owned and 4 gained,
    // 3 - 4 in uint32_t would be 4294967295, which looks like plenty.
    ASSERT_GT(gained.number, 1u);
    const auto box = open(Zan_LayerRewardMore::createResolveBox({gained, sword}), "reward-resolve");
    press("onResolveAgainClicked");
    // Too few tickets remain, so the button brings up an offer to buy and sends nothing.
    EXPECT_THAT(boxText(), HasSubstr("是否花费"));
    EXPECT_EQ(sentHex(), "");
    screenshot("reward-resolve-offer");

    // The offer is cleared away first, so that the next press reaches the box again.
    Zan_Message::removeALLMessage();
    Zan_ShopManager::getInstance()->buyResolveGoods();
    settle();
    press("onResolveAgainClicked");
    // Contains, not ElementsAre, since the purchase above is also among the requests sent since
    // forgetRequests().
    EXPECT_THAT(sentIds(), testing::Contains(ItemDecomposeAgain::id));
    EXPECT_FALSE(box);
}

TEST_F(RewardWindows, ThreeRowsStandStillAndMoreOfThemScroll) {
    // Twelve rewards fill three rows of four, and the thirteenth starts a fourth row.
    for (const uint32_t count : {5u, 12u, 13u}) {
        RewardValues rewards(count - 1, sword);
        // The last reward has a number of its own, so "*77" in the shown text tells whether the
        // end of the grid is in view.
        rewards.push_back({RewardKind::monster, 4010, 77});
        const auto box = open(make<Zan_LayerRewardMore>(rewards), fmt::format("reward-grid-{}", count));
        EXPECT_EQ(shownText().find("*77") != std::string::npos, count <= 12) << count;
        // The drag must bring the thirteenth into view, and must not carry the last of 5 or 12 out
        // of it.
        drag({320, 350}, {320, 650});
        runSeconds(1);
        EXPECT_THAT(shownText(), HasSubstr("*77")) << count;
        press("m_pNodeBtn");
        EXPECT_FALSE(box);
    }
}

TEST_F(RewardWindows, ALevelBreakListsItsGainsAndLeavesAfterThreeSeconds) {
    // Kind 13 is written in hundredths of a percent, 1250 as 12.50%, and kind 2 as a plain number.
    // Kind 2 is listed first although it is given second.
    const Vey_LayerLevelUpEffect::Gains gains{{13, 1250}, {2, 300}};
    const Weak<Node> effect = scene()->addChild(make<Vey_LayerLevelUpEffect>(2, gains), ZOrder::message);
    runSeconds(1.5f);
    screenshot("reward-level-break");
    EXPECT_THAT(textIn(effect.get()), testing::ContainsRegex("潜能觉醒.*：\\+300.*：\\+12\\.50%"));
    // A kind that has no layout shows nothing, and leaves all the same.
    const Weak<Node> unknown = show(make<Vey_LayerLevelUpEffect>(99, gains));
    // The first effect has now run 3.1 seconds. The unknown one started 1.5 seconds later and
    // reaches 3.1 after the next run.
    runSeconds(1.6f);
    EXPECT_FALSE(effect);
    runSeconds(1.5f);
    EXPECT_FALSE(unknown);
}

TEST_F(RewardWindows, OneRewardIsNamedByItsRankAndLeavesForARaid) {
    const std::string name = ItemManager::getInstance()->getItemTempleteByID(sword.valueID)->name;
    // Rank 0 adds nothing, 3 adds "+3" after the name, and 10 puts "[完美]" before it in place of a
    // number. The count comes last in all three.
    for (const auto& [rank, text] :
         {std::pair{0, name + "*2"}, {3, name + "+3*2"}, {10, "[完美]" + name + "*2"}}) {
        const auto window = open(make<Zan_LayerRewardOne>(sword, rank), "reward-one");
        EXPECT_THAT(shownText(), HasSubstr(text));
        // The raid's reply closes the window without a press.
        receive(karosRaid.warBaseInfo.reply, CarlosWarBaseInfoReply{});
        runFrames(2);
        EXPECT_FALSE(window);
    }
}

TEST_F(RewardWindows, SummoningAgainNeedsTheTickets) {
    std::vector<DrawKind> asked;
    const auto summonMany = [&] {
        const auto window = Zan_LayerRewardOne::createGer(monster);
        window->setFlage(true);
        // The first callback is for closing and is left empty here; the second receives the kind
        // of draw asked for.
        window->setTarget({}, [&](DrawKind kind) { asked.push_back(kind); });
        openOverAll(window, "reward-summon");
        press("onTenBallClick");
    };
    summonMany();
    EXPECT_THAT(asked, ElementsAre(DrawKind::manyByTickets));

    const uint32_t owned = ItemManager::getInstance()->getItemEntityCount(ItemId::monsterTicket);
    // All tickets but one are taken, so the refusal is for too few and not just for none. They are
    // taken from the sandbox's player, so settle() runs before the window is opened again.
    ASSERT_TRUE(sandbox::takeItem(player_, ItemId::monsterTicket, owned - 1));
    settle();
    summonMany();
    EXPECT_EQ(toastText(), "召唤失败,精灵球不足.");
    // Still the one request from the first round: the refused press did not reach the callback.
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(RewardWindows, SharingARewardTakesThePopUpsPlace) {
    int done = 0;
    // This Ref keeps the window alive after it leaves the scene, so its parent can still be asked
    // for.
    const auto window = Zan_LayerRewardOne::createItem2(sword);
    window->setFlage(true);
    window->setTarget([&] { ++done; });
    openOverAll(window, "reward-equipment");
    press("onShareClicked");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(window->getParent());
    // The pop-up is gone by now, so the "*2" comes from what took its place.
    EXPECT_THAT(shownText(), HasSubstr("*2"));
}

// Each a "?" button of a feature window asks for.
TEST_F(RewardWindows, TheSampleHasARuleForEveryHelpButton) {
    for (const int type : {115, 117, 201, 202, 205, 206, 207, 401, 404, 405, 407, 408,  702,  703,  704, 705,
                           706, 707, 709, 710, 711, 712, 713, 715, 716, 717, 718, 1031, 1032, 1033, 1034}) {
        open(make<Vey_LayerFunctionRule>(type));
        // This is the text that the window falls back on for a type without a rule, as 999 shows
        // in EveryShowDrawsAndCloses.
        EXPECT_THAT(shownText(), Not(HasSubstr("暂无规则说明"))) << type;
        press("onCloseClick");
    }
}

TEST_F(RewardWindows, EveryShowDrawsAndCloses) {
    using Kind = Vey_RewardDataDetail::Kind;
    // The monster's 13 and 5 are shown as "品阶:+3  等级:5": a rank above 10 is written as what it has
    // over 10.
    const auto cards = make<Vey_LayerRewardMoreCard>(std::vector<Vey_RewardDataDetail>{
        {4010, Kind::monster, 13, 5}, {10401, Kind::item, 10, 7}, {9, Kind::item}});
    cards->setCritVisable(true);
    // In each row: the window, the name of its screenshot, a text it must show and the button that
    // closes it.
    const std::tuple<Ref<Zan_LayerWindow>, const char*, const char*, const char*> shows[] = {
        {cards, "reward-cards", "品阶:+3  等级:5", "确定"},
        {make<Vey_Layermultiboxshow>(RewardValues{sword, monster, {RewardKind{9}, 1, 1}}), "reward-boxes",
         "获得奖励", "确定"},
        {make<Vey_LayerMysteryBox>(RewardValues(5, sword)), "reward-mystery", "紫岚剑*2", "onConfirmClicked"},
        {make<Zan_LayerKingBoxInfo>(Zan_KingTreasuresEventManager::getInstance()->getBoxRewardInfoByIndex(1)),
         "reward-box-info", "查看", "onCloseClick"},
        {make<Vey_CommonRankLayer>("排行榜", 2,
                                   [](int row) { return make<Label>(fmt::format("第{}名", row + 1), 30); }),
         "rank-list", "第2名", "onCloseClicked"},
        {make<Vey_LayerFunctionRule>(202), "reward-rule", "巨兽每天中午现身", "onCloseClick"},
        {make<Vey_LayerFunctionRule>(999), "reward-rule-none", "暂无规则说明", "onCloseClick"},
    };
    for (const auto& [window, shot, text, close] : shows) {
        open(window, shot);
        EXPECT_THAT(shownText(), HasSubstr(text)) << shot;
        press(close);
        // The table holds a Ref to the window, so a weak pointer would not turn false; having no
        // parent is the sign that it closed.
        EXPECT_FALSE(window->getParent()) << shot;
    }
    // The mystery box shows no more rewards than it has slots, and none of an empty list.
    const auto mystery = [this](RewardValues rewards) {
        open(make<Vey_LayerMysteryBox>(std::move(rewards)), "reward-mystery");
        // The text is read before the press, which closes the window.
        const std::string text = shownText();
        press("onConfirmClicked");
        size_t count = 0;
        for (size_t at = text.find("紫岚剑*2"); at != text.npos; at = text.find("紫岚剑*2", at + 1)) ++count;
        return count;
    };
    EXPECT_EQ(mystery(RewardValues(5, sword)), 3u);
    EXPECT_EQ(mystery(RewardValues(2, sword)), 2u);
    EXPECT_EQ(mystery({}), 0u);
}

TEST_F(RewardWindows, RankRewardsTakeTheLastEntryAndHideAnUntitledThirdPage) {
    // These types are opened before the table is replaced below, as the new one has entries for
    // function type 1 alone.
    for (const int type : {207, 205}) {
        open(Vey_LayerRankReward::create(type), fmt::format("rank-rewards-{}", type));
        // The role panel is hidden while the window is open and must be back once it closes.
        EXPECT_FALSE(Vey_FunctionMainWnd::getRoleInfoPanelVisable());
        press("onCloseClick");
        EXPECT_TRUE(Vey_FunctionMainWnd::getRoleInfoPanelVisable());
    }

    // Both entries are for function type 1, and the later one, "new", must win. It has two marks,
    // so there is no title for a third page.
    writeTable("xml/reward.xml", R"(<rewards><reward function_type="1" reward_type="1" main_title="old"/>
        <reward function_type="1" reward_type="2" main_title="new">
          <mark mark_title="A"><rankreward rank="first"><item itemID="9" num="4"/></rankreward></mark>
          <mark mark_title="B"><rankreward rank="second"/></mark></reward></rewards>)");
    // A type without an entry gives no window at all.
    EXPECT_FALSE(Vey_LayerRankReward::create(2));
    open(Vey_LayerRankReward::create(1));
    EXPECT_THAT(shownText(), testing::AllOf(HasSubstr("new"), HasSubstr("first"), HasSubstr("*4")));
    press("onPage2Clicked");
    EXPECT_THAT(shownText(), testing::AllOf(HasSubstr("second"), Not(HasSubstr("first"))));
}

TEST_F(RewardWindows, ThePickerHandsOverItsPickAndCloses) {
    struct Slot final : Vey_NodeSelectDelegate {
        void onNodeSelected(uint64_t uid, ComposeKind) override { picked = uid; }
        uint64_t picked = 0;
    } slot;
    // The veteran must own at least three monsters: the first counts as already put in, and the
    // next two are offered.
    const auto owned = Zan_GerManager::getInstance()->getGerDataArray();
    const auto picker = open(make<Vey_LayerSelectMaterial>(std::vector{owned[1]->gerID, owned[2]->gerID},
                                                           owned[0]->gerID, ComposeKind::monster),
                             "material-picker");
    EXPECT_THAT(shownText(), HasSubstr("已放入"));
    // The delegate is a plain pointer to a local, set before the press that calls it. The slot is
    // declared ahead of the picker and lives to the end of the test.
    picker->setDelegate(&slot);
    press("选择");
    // The press takes the first of the two offered.
    EXPECT_EQ(slot.picked, owned[1]->gerID);
    EXPECT_FALSE(picker);
}

using SmallWindows = GameTest;

TEST_F(SmallWindows, ARowOfRewardsIsCentredInTheRoomThatItGetsAndMakesOnlyTheIconsInView) {
    // A std::function, because a lambda cannot call itself by the name of an auto variable.
    const std::function<int(const Node&)> iconsIn = [&](const Node& node) {
        int icons = dynamic_cast<const Vey_NodeRewardItem*>(&node) ? 1 : 0;
        for (const Ref<Node>& child : node.getChildren()) icons += iconsIn(*child);
        return icons;
    };
    Node* holder = show(make<Node>());
    holder->setContentSize({572, 140});
    make<Vey_LayerRewardContainer>(RewardValues{sword, monster, sword},
                                   Vey_LayerRewardContainer::Tap::ignored)
        ->scrollIn(*holder);
    const auto* view = dynamic_cast<const ScrollView*>(holder->getChildren().front().get());
    ASSERT_TRUE(view);
    // Three icons of 124 take 372 of the 572, leaving 100 on either side. The first centre is half
    // an icon further in, at 162, and half of the height of 140 is 70.
    EXPECT_EQ(view->getContainer()->getChildren().front()->getPosition(), Point(100 + 62, 70));
    EXPECT_EQ(iconsIn(*holder), 3);

    make<Vey_LayerRewardContainer>(RewardValues(50'000, sword), Vey_LayerRewardContainer::Tap::ignored)
        ->scrollIn(*holder);
    runFrames(1);
    // About 4.6 icons fit in 572, so a handful must exist and not 50,000. The range leaves room
    // for icons cut by an edge or made just outside the view.
    EXPECT_GE(iconsIn(*holder), 4);
    EXPECT_LE(iconsIn(*holder), 8);
}

TEST_F(SmallWindows, TheCarouselTurnsOnePlaceForASwipeAndNoneForATwitch) {
    std::vector<Ref<Node>> cards;
    for (int card = 0; card < 6; ++card) cards.push_back(Zan_NodeGerCard::create(4010, card));
    // The 4 is the index of the card that starts in front.
    auto* ring = show(make<Zan_LayerCireCleChange>(Size{380, 120}, Size{252, 332}, 4, cards));
    std::vector<Node*> chosen;
    ring->setCallBack([&](Node* card) { chosen.push_back(card); });
    EXPECT_EQ(ring->getChoose(), cards[4].get());
    screenshot("carousel");

    // Ten points must let the ring fall back without a callback; the 60 points to the left below
    // bring on the next card, 5, and call back once.
    drag({300, 200}, {310, 200}, 4, 4);
    runSeconds(1);
    EXPECT_TRUE(chosen.empty());
    drag({300, 200}, {240, 200}, 4);
    runSeconds(2);
    EXPECT_THAT(chosen, ElementsAre(cards[5].get()));

    // With no cards there is nothing to choose, even at index 0.
    EXPECT_EQ(
        show(make<Zan_LayerCireCleChange>(Size{1, 1}, Size{1, 1}, 0, std::vector<Ref<Node>>{}))->getChoose(),
        nullptr);
}

TEST_F(SmallWindows, TheCoverDarkensAllButThePicturesShape) {
    show(make<ColorLayer>(colors::white))->setContentSize({640, 960});
    Sprite* cover = show(make<Sprite>());
    Zan_RenderLayer::setFileAndPos(*cover, "coin.png", {160, 720}, 3);
    cover->setPosition({320, 480});
    const engine::Image shot = screenshot("cover-with-hole");
    // Rows of the image count from the top and the scene's heights from the bottom, so the hole at
    // height 720 is at row 960 - 720 = 240.
    EXPECT_GT(shot.at(160, 240).r, 240);
    // The white behind comes through at about 30 percent: 255 * 0.3 is 76.5.
    EXPECT_NEAR(shot.at(160, 720).r, 76, 3);
}

TEST_F(SmallWindows, AFlipNeedsMoreThanTheThresholdAndATapFlipsLeft) {
    auto* window = show(make<Vey_LayerFlipWindow>(100));
    window->setContentSize({640, 400});
    std::string flips;
    window->setCallBack([&] { flips += 'L'; }, [&] { flips += 'R'; });
    // From 300, the ends are 101 to the right, 101 to the left, exactly 100 to the left, and 200
    // to the left but at height 500, above the window's 400. The second alone may give an R: 100
    // is not more than the threshold, and the last does not count as a flip to the right.
    for (const Point end : {Point{401, 100}, {199, 100}, {200, 100}, {100, 500}}) drag({300, 100}, end);
    EXPECT_EQ(flips, "LRL");
}

}  // namespace
