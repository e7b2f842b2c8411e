/*
 * Tests the emperor event in three layers: the pure rules for boxes and rewards, the interface
 * object that turns the king's team into a showcase, and the window that draws the boxes. The
 * fixtures stack up in the same way, so a window test starts with the player and the king already
 * known. Replies are injected with receive, and their effect is read back through getters, the
 * node tree, the shown text or the ids sent. A team counts only while a registration is pending,
 * so registering has to come before each team reply.
 */
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/Vey_SpriteKingInterface.h"
#include "Game/events/data/EmperorRules.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/view/emperor/Zan_LayerEventEmperor.h"
#include "Game/monsters/data/TeamDetail.h"
#include "Game/monsters/view/equipment/Zan_LayerEqCompare.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/pvp/race/data/RaceMessages.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr uint32_t king = 1000101;

// The default name stands for a reigning emperor; a test for a vacant throne passes an empty one.
Zan_MoneySignEmperor signIn(Zan_MoneySignEmperor::Sign sign, uint8_t days, std::string name = "青岚") {
    return {.isSign = sign, .signDay = days, .emperorName = std::move(name)};
}

TEST(EmperorRules, TheBoxesFollowTheDaysSigned) {
    using enum KingBoxState;
    using Sign = Zan_MoneySignEmperor::Sign;
    // `reached` is the expected box position and `enabled` the one day whose box can be tapped.
    // Days start at 1, so an `enabled` of 0 matches no box. With two days signed and today's due,
    // the position is 3: boxes 1 and 2 are empty, and box 3 is open and tappable. Without an
    // emperor the position is 0, yet box 1 can still be tapped.
    const struct {
        Zan_MoneySignEmperor emperor;
        int reached;
        std::array<KingBoxState, emperorBoxCount> states;
        int enabled;
    } cases[] = {
        {signIn(Sign::due, 0, ""), 0, {unopen, unopen, unopen, unopen, unopen}, 1},
        {signIn(Sign::due, 2), 3, {empty, empty, open, unopen, unopen}, 3},
        // Just signed: the day is counted and nothing is left to tap.
        {signIn(Sign::done, 2), 2, {empty, empty, unopen, unopen, unopen}, 0},
    };
    for (const auto& [emperor, reached, states, enabled] : cases) {
        EXPECT_EQ(emperorBoxPosition(emperor), reached);
        for (int day = 1; day <= emperorBoxCount; ++day) {
            const KingBoxLook look = kingBoxLook(emperor, day);
            EXPECT_EQ(look.state, states[day - 1]) << reached << ' ' << day;
            EXPECT_EQ(look.enabled, day == enabled) << reached << ' ' << day;
        }
    }
}

TEST(EmperorRules, RewardsStopAtAnUnknownKind) {
    // Monsters and items pack two numbers into one value: the template in the high 16 bits and the
    // count in the low 16, so 20011u << 16 | 3 reads as three of item 20011. Currencies carry a
    // plain amount. Kind 9 ends the reading, so the diamonds after it are missing from the result
    // even though their own kind is known.
    const RewardValues values = emperorRewardValues({{EmperorReward::coins, 100},
                                                     {EmperorReward::monster, 200u << 16 | 1},
                                                     {EmperorReward::item, 20011u << 16 | 3},
                                                     {EmperorReward::badges, 7},
                                                     {9, 5},
                                                     {EmperorReward::diamonds, 8}});
    EXPECT_THAT(values, ElementsAre(RewardTempleteValue{RewardKind::item, CurrencyItem::coins, 100},
                                    RewardTempleteValue{RewardKind::monster, 200, 1},
                                    RewardTempleteValue{RewardKind::item, 20011, 3},
                                    RewardTempleteValue{RewardKind::item, CurrencyItem::reputation, 7}));
}

class EmperorTest : public GameTest {
protected:
    EmperorTest() {
        receive(RoleInfoReply{{.uid = 7, .name = "云雀", .sex = 1, .level = 80}});
        // Team replies are matched against this id, so the tests use king + 1 for a trainer who
        // must be ignored.
        receive(RaceInfoReply{.kingName = "青岚", .kingID = king});
    }

    // A member initialiser runs before the constructor body, so the interface has been looked up
    // by the time the role and race replies arrive.
    Vey_SpriteKingInterface& emperor = *findEntrance<Vey_SpriteKingInterface>();

    /// The monsters 1 to `count`, of the templates 4010, 4020..., in reverse, with the places that put them
    /// right again.
    static TeamDetail team(uint32_t roleID, uint64_t count, uint8_t sex = 2) {
        TeamDetail detail{.roleID = roleID, .name = "青岚", .sex = sex, .roleLevel = 90};
        // Counting down puts the monsters in the wrong order on purpose: a count of 3 lists types
        // 4030, 4020, 4010, with places 3, 2, 1. A showcase that kept the order of the reply would
        // then fail the tests. The loop ends when the unsigned id reaches 0, so a count of 0 gives
        // an empty team.
        for (uint64_t id = count; id >= 1; --id) {
            detail.monsters.push_back({.gerID = id, .typeID = static_cast<uint16_t>(4000 + 10 * id)});
            detail.places.push_back({id, static_cast<uint8_t>(id)});
        }
        return detail;
    }

    void reply(const TeamDetail& detail) {
        // One registration covers one reply, so it is renewed here every time. Calling receive
        // directly delivers a team that nobody has registered for.
        emperor.SocketRegist();
        receive(GerViewOtherDtlReply{detail});
    }

    std::vector<uint16_t> showcase() const {
        std::vector<uint16_t> types;
        for (const GerData& monster : emperor.getGerArray()) types.push_back(monster.typeID);
        return types;
    }
};

TEST_F(EmperorTest, TheKingsTeamFillsTheShowcaseInItsPlaces) {
    reply(team(king, 3));
    EXPECT_THAT(showcase(), ElementsAre(4010, 4020, 4030));
    EXPECT_FALSE(emperor.getIsMale());
    EXPECT_EQ(emperor.getKingID(), king);

    // Another trainer's team is no answer; nor is any once the registration has been used.
    reply(team(king + 1, 2));
    // The king's own team, but without a new registration: the other trainer's reply has already
    // used up the last one, so the three monsters stay.
    receive(GerViewOtherDtlReply{team(king, 1)});
    EXPECT_THAT(showcase(), ElementsAre(4010, 4020, 4030));

    reply(team(king, 2, 1));
    EXPECT_THAT(showcase(), ElementsAre(4010, 4020));
    EXPECT_TRUE(emperor.getIsMale());

    // This replaces the race reply that named the king. The team that was accepted before must now
    // leave the showcase empty.
    receive(RaceInfoReply{});
    reply(team(king, 2));
    EXPECT_TRUE(emperor.getGerArray().empty());
}

TEST_F(EmperorTest, AMonsterAskedForOpensTheLineUpAtIt) {
    reply(team(king, 3));
    emperor.viewMonster(4020, Zan_Message::usualWaitSeconds);
    // A reply for someone else leaves the request standing.
    reply(team(king + 1, 3));
    // The type asked for is held until the king's team answers it, and 0 means that no request is
    // pending.
    EXPECT_EQ(emperor.getGerType(), 4020);
    reply(team(king, 3));
    EXPECT_EQ(emperor.getGerType(), 0);
    EXPECT_THAT(showcase(), ElementsAre(4010, 4020, 4030));
    // Stops the test before front() could be called on an empty list.
    ASSERT_EQ(scene()->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<Zan_LayerEqCompare*>(scene()->getChildren().front().get()), nullptr);
}

TEST_F(EmperorTest, TheLastGroupOfBoxesCountsAndTheFirstBoxOfADay) {
    // Day 1 appears in three boxes over two groups. The resource name comes from the first group,
    // but the pictures come from the last, and there from its first box, king_box_2. The table has
    // to be written before the interface below is made, because the fixture's own one exists
    // already.
    writeTable("xml/king_box.xml", R"(<KingBox>
        <Kingboxs Resource="pic_kingbox.plist"><Kingbox day="1" unopen="king_box_1_unopen.png"/></Kingboxs>
        <Kingboxs Resource="other.plist">
          <Kingbox day="1" unopen="king_box_2_unopen.png" open="king_box_2_open.png"/>
          <Kingbox day="1" unopen="king_box_3_unopen.png"/>
        </Kingboxs></KingBox>)");
    const auto boxes = make<Vey_SpriteKingInterface>();
    EXPECT_EQ(boxes->getKingBoxResource(), "pic_kingbox.plist");
    EXPECT_EQ(boxes->getSpriteFameFromDay(1, KingBoxState::unopen)->getName(), "king_box_2_unopen.png");
    // The chosen box names no picture for this state, and the lookup gives null instead of falling
    // back to another state or box.
    EXPECT_EQ(boxes->getSpriteFameFromDay(1, KingBoxState::empty), nullptr);
    EXPECT_EQ(boxes->getSpriteFameFromDay(2, KingBoxState::unopen), nullptr);
}

TEST_F(EmperorTest, TheShippedBoxesHaveTheirPictures) {
    for (uint16_t day = 1; day <= emperorBoxCount; ++day) {
        for (const KingBoxState state : {KingBoxState::unopen, KingBoxState::open, KingBoxState::empty})
            EXPECT_NE(emperor.getSpriteFameFromDay(day, state), nullptr) << day;
    }
}

}  // namespace

namespace {

class EmperorWindowTest : public EmperorTest {
protected:
    // Searches depth first by layout name, for example m_pImageKingbox3 for day 3. A node with the
    // right name that is not a MenuItem ends the search with null.
    static MenuItem* box(const Node* root, int day) {
        for (Node* child : root->getChildren()) {
            if (child->getLayoutName() == "m_pImageKingbox" + std::to_string(day))
                return dynamic_cast<MenuItem*>(child);
            if (MenuItem* found = box(child, day)) return found;
        }
        return nullptr;
    }
    // Builds one string for the whole row: each box adds its frame name, a plus if it can be
    // tapped, and a space, which is why the expected texts end in a space. Every box must exist
    // and have a Sprite as its normal image, since neither pointer is checked.
    static std::string looks(const Node* window) {
        std::string all;
        for (int day = 1; day <= emperorBoxCount; ++day) {
            const MenuItem* item = box(window, day);
            const auto* picture = dynamic_cast<const Sprite*>(item->getNormalImage());
            all += picture->getFrame()->getName() + (item->isEnabled() ? "+ " : " ");
        }
        return all;
    }
};

TEST_F(EmperorWindowTest, TheBoxesShowTheDaysSigned) {
    // Called only so that the manager exists before the sign-in reply arrives.
    Zan_MoneyEevntManager::getInstance();
    receive(ActivitySignEmperorReply{signIn(Zan_MoneySignEmperor::Sign::due, 2)});
    setScreen({640, 960});
    reply(team(king, 3));
    const auto* window = show(Zan_LayerEventEmperor::create());
    runFrames(2);
    screenshot("boxes");
    EXPECT_EQ(looks(window),
              "king_box_1_empty.png king_box_2_empty.png king_box_3_open.png+ "
              "king_box_4_unopen.png king_box_5_unopen.png ");

    // Signing turns box 3 from open to empty and takes away its plus, while box 4 stays unopened
    // until its own day.
    receive(ActivitySignUpResult{{1, {{EmperorReward::coins, 100}}}});
    runFrames(2);
    EXPECT_EQ(looks(window),
              "king_box_1_empty.png king_box_2_empty.png king_box_3_empty.png "
              "king_box_4_unopen.png king_box_5_unopen.png ");
    EXPECT_THAT(shownText(), testing::HasSubstr(getText("50000067")));
}

TEST_F(EmperorWindowTest, WithoutAnEmperorTheThroneStandsEmptyAndTheFirstBoxWaits) {
    Zan_MoneyEevntManager::getInstance();
    receive(ActivitySignEmperorReply{signIn(Zan_MoneySignEmperor::Sign::due, 0, "")});
    auto* window = show(Zan_LayerEventEmperor::create());
    runFrames(2);
    EXPECT_EQ(looks(window),
              "king_box_1_unopen.png+ king_box_2_unopen.png king_box_3_unopen.png "
              "king_box_4_unopen.png king_box_5_unopen.png ");
    EXPECT_THAT(textIn(window), testing::HasSubstr("王座空悬"));
    // The result is dropped on purpose: it clears the ids sent so far, so that the next check sees
    // only what the tap sends.
    sentIds();
    tapButton("膜拜");
    EXPECT_THAT(sentIds(), testing::IsEmpty());
    EXPECT_EQ(toastText(), getText("50000068"));

    // The box of the five days, which no button asks for.
    window->clickActive();
    EXPECT_THAT(sentIds(), ElementsAre(11947));
    receive(ActivitySignRewardResult{{1, {{EmperorReward::diamonds, 200}}}});
    runFrames(2);
    EXPECT_THAT(shownText(), testing::HasSubstr("200"));
}

}  // namespace
