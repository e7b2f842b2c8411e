/*
 * Runs hand-written and sandbox-made bytes through the decoders for fights, actions and rewards,
 * loads small XML tables, and compares the results field by field. FieldsAre takes its values in
 * the order of the struct's members, so a member added, removed or moved there needs the same
 * change here. Numbers on the wire are big-endian, and many are signed: FE is -2.
 */
#include "Game/battle/data/FightRecord.h"

#include "Game/battle/data/FightReward.h"
#include "Game/battle/data/Vey_BattleConfigData.h"
#include "Game/battle/data/Zan_ActionData.h"
#include "Game/player/data/p_reward_info2.h"
#include "sandbox/battle/Fight.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using FightRecordTest = GameTest;

TEST_F(FightRecordTest, ReadsFightersAndPlaysActionsLastFirst) {
    // The bytes hold two fighters, three actions and a closing 01 for the win. The second fighter,
    // the trainer, comes out first. In the other fighter's list of three, key 1 comes twice and
    // the later value wins: 0x65 (101) gives way to 0x12F (303).
    const auto fight = decoded<sc_fight>(
        bytesOf("0002"
                "0000000000000007 0FAA FE 0000000000000064 00000000000000C8 0000000000000003 "
                "0000000000000004 FFFF 0064 0B 02"
                "  0003 01 00000065 00 00000000 00  02 000000CA 01 00000009 01  01 0000012F 00 00000000 00"
                "00000002000003EA 0000 01 0000000000000000 0000000000002333 0000000000000000 "
                "0000000000000000 0003 0004 00 00"
                "  0000"
                "0003"
                "FE 0002 FFFF 00 FFFFFFFFFFFFFF9C FFFFFFFFFFFFFFFD 0050"
                "01 0001 0009 FFFEFDFCFBFAF90102 19 0000000000000000 0000000000000000 0080"
                "01 7777 0003 FF00FE E7 0000000000000000 0000000000000000 0000"
                "01"));

    EXPECT_TRUE(fight.won());
    EXPECT_EQ(fight.flags, "000000");
    ASSERT_EQ(fight.fighters.size(), 2u);
    const p_fighter& trainer = fight.fighters[0];
    // One id packs two values: 00000002000003EA has the image, 2, in its high half and the
    // element, 0x3EA or 1002, in its low half.
    EXPECT_THAT(
        std::tuple(trainer.trainerElement(), trainer.trainerImage(), trainer.trainerSkin(), trainer.sp),
        FieldsAre(1002, 2, 9011, 3));
    EXPECT_THAT(fight.fighters[1],
                FieldsAre(7, 4010, -2, 100, 200, 3, 4, -1, 100, 11, 2,
                          ElementsAre(testing::Pair(1, FieldsAre(303)), testing::Pair(2, FieldsAre(202)))));
    // The last action on the wire comes first here. A target count of FFFF reads as none, a zero
    // target ends the list (FF 00 FE gives just -1), and of nine targets the first seven are kept.
    EXPECT_THAT(
        fight.actions,
        ElementsAre(FieldsAre(1, 0x7777, ElementsAre(-1), -25, 0, 0, 0),
                    FieldsAre(1, 1, ElementsAre(-1, -2, -3, -4, -5, -6, -7), 25, 0, 0, ActionFlag::trainer),
                    FieldsAre(-2, 2, IsEmpty(), 0, -100, -3, ActionFlag::dies | ActionFlag::critical)));
    EXPECT_EQ(fight.actions[0].action(), nullptr);
    EXPECT_TRUE(logged("ID:30583 action not exist."));
}

TEST_F(FightRecordTest, PutsTheEnemyTrainerFirstAndTheOwnSecond) {
    const p_fighter own{.position = 7}, enemy{.position = -7};
    const p_fighter a{.typeID = 1010, .position = -1}, b{.typeID = 1010, .position = 2};
    for (const auto& wire : {std::vector{enemy, own, a, b}, {own, enemy, a, b}, {a, enemy, b, own}}) {
        std::vector<int> order;
        const auto fight = decoded<sc_fight>(sandbox::encode(sc_fight{.fighters = wire}));
        for (const p_fighter& fighter : fight.fighters) order.push_back(fighter.position);
        EXPECT_THAT(order, ElementsAre(-7, 7, -1, 2));
    }
}

TEST_F(FightRecordTest, ReportsARecordCutAtAnyByte) {
    const sc_fight fight = sandbox::makeFight(sandbox::sideOf({4010}), sandbox::sideOf({2010}), true);
    std::string hex = hexOf(fight).text;
    std::erase(hex, ' ');
    for (size_t length = 0; length < hex.size(); length += 2) {
        SerBuffer bytes = bytesOf(hex.substr(0, length));
        sc_fight cut;
        EXPECT_FALSE(readFields(bytes, cut)) << length;
    }
}

TEST_F(FightRecordTest, TheSandboxsFightsEndWithOnlyTheLosersFallen) {
    for (const bool win : {true, false}) {
        const auto fight = decoded<sc_fight>(sandbox::encode(sandbox::makeFight(
            sandbox::sideOf({4010, 0, 3020}, 1), sandbox::sideOf({2010, 2020, 2030}), win)));
        EXPECT_EQ(fight.won(), win);
        std::map<int, int64_t> hp;
        for (const p_fighter& fighter : fight.fighters) hp[fighter.position] = fighter.hp;
        // Replays the fight on a tally of hit points by position. Before an action its actor must
        // have points left, unless the action is a revival; once hpDelta is added, the dies flag
        // must be set exactly when the tally is 0. From 100 points, -60 leaves 40 and no flag, and
        // a further -40 needs it.
        for (const p_action& action : fight.actions) {
            ASSERT_NE(action.action(), nullptr);
            if (action.actionID == ActionId::turnMarker || action.has(ActionFlag::talent)) continue;
            ASSERT_EQ(hp.at(action.actor) == 0, action.actionID == ActionId::revival)
                << "the fallen do not act";
            EXPECT_EQ(action.has(ActionFlag::dies), (hp.at(action.actor) += action.hpDelta) == 0);
        }
        for (const auto& [position, left] : hp) EXPECT_EQ(left > 0, (position > 0) == win) << position;
    }
}

TEST_F(FightRecordTest, ReadsARewardOrItsAbsence) {
    const auto reward = decoded<p_reward>(
        bytesOf("0001 00000064 00000032 0001 02 00000019 01 00000009"
                "0002 2711 0003 04 0005  4E27 0001 00 FFFF  0001 000A 0014 0FAA  00000007"));
    EXPECT_THAT(std::tuple(reward.coin, reward.roleExp, reward.amount3, reward.extraExp),
                FieldsAre(100, 50, 9, 7));
    EXPECT_THAT(reward.gerExpList, ElementsAre(FieldsAre(2, 25, 1)));
    // A monster arrives as 10, 20, 4010 but is listed with its id first, then 20, then 10, and a
    // marker in place of a count. The item count FFFF comes out as INT16_MAX, not as -1 or 65535.
    EXPECT_THAT(reward.dropList(), ElementsAre(FightDrop{10001, 3, 4, 5}, FightDrop{20007, 1, 0, INT16_MAX},
                                               FightDrop{4010, 20, 10, FightDrop::monsterCount}));

    for (const char* absent : {"0000", "FFFF", ""}) EXPECT_FALSE(decoded<p_reward>(bytesOf(absent)).present);
}

TEST_F(FightRecordTest, TheTwoRewardBlocksDifferInTheirMonsters) {
    const std::string head = "00000001 00000002 00000003 00000004 00000005 0001 2711 0003 FF 0005";
    EXPECT_THAT(decoded<Vey_RewardInfo>(bytesOf(head + "0001 000A 0014 0FAA")),
                FieldsAre(1, 2, 3, 4, 5, ElementsAre(FieldsAre(10001, 3, -1, 5)),
                          ElementsAre(FieldsAre(10, 20, 4010))));
    // As a signed 16-bit count 8000 is negative, and it has to give an empty list rather than a
    // huge one.
    EXPECT_THAT(decoded<Vey_RewardInfo>(bytesOf(head + "8000")).gers, IsEmpty());

    auto wallet = decoded<p_reward_info2>(bytesOf(head + "0001 00010FAA 000A 0014 0002"));
    EXPECT_THAT(wallet, FieldsAre(1, 2, 3, 4, 5, ElementsAre(FieldsAre(10001, 3, -1, 5)),
                                  ElementsAre(FieldsAre(10, 20, 0x10FAA, 2))));

    // setInfo replaces both lists and leaves the five amounts alone. The type picks the list, type
    // 2 fits neither and is dropped, and only the id is carried over: the 9s do not appear.
    wallet.setInfo(
        {{20007, 9, TecMaterial::item}, {2010, 9, TecMaterial::monster}, {7, 9, TecMaterial::Type{2}}});
    EXPECT_THAT(wallet, FieldsAre(1, 2, 3, 4, 5, ElementsAre(FieldsAre(20007, 0, 0, 0)),
                                  ElementsAre(FieldsAre(0, 0, 2010, 0))));
    EXPECT_NE(wallet.getItemInfoByID(20007), nullptr);
    EXPECT_EQ(wallet.getItemInfoByID(2010), nullptr);
    EXPECT_NE(wallet.getGerInfoByID(2010), nullptr);
}

TEST_F(FightRecordTest, ReadsTheActionTable) {
    writeTable("xml/action/action.xml", R"(<t>
        <action actionID="20" actionName="cast" actionType="3" delayTime="0.5" isContinue="1" isToChange="-1">
          <speffect effectName="first" ccbirate="10"/>
          <effect effectName="efc_a" effectStartTime="0.25" effectTime="1" effectType="1" sound="s.mp3" actionturnmove="2"/>
          <effect effectName="efc_b.ccbi" flipType="1"/>
          <speffect effectName="second" effectTime="2" ccbirate="30"/>
        </action>
        <action actionID="20" actionName="ignored"/>
        <action actionID="21" isContinue="2" delActionID="20"/>
        <action actionID="21" isContinue="2" delActionID="99"/></t>)");
    const Zan_ActionData* table = Zan_ActionData::getInstance();

    // Of two actions with the same id the first stays, but of two speffect rows the last becomes
    // the cut-in. The .ccbi ending is added only where it is missing.
    const Zan_Action* action = table->getActionByID(20);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionName, "cast");
    EXPECT_EQ(action->isToChange, PictureChange::backAtStart);
    EXPECT_THAT(
        action->effects,
        ElementsAre(FieldsAre("efc_a.ccbi", 0.25f, 1, EffectPlacement::towardTargets, "s.mp3", false, true),
                    FieldsAre("efc_b.ccbi", 0, 0, EffectPlacement::atActor, "", true, false)));
    EXPECT_THAT(action->cutIn, testing::Optional(FieldsAre("second.ccbi", 2, 30, "")));
    // Action 20, with isContinue 1, stays off this list. For 21 the first delActionID, 20, holds
    // against the later 99.
    EXPECT_THAT(table->getContinueList(), ElementsAre(testing::Pair(21, 20)));
}

TEST_F(FightRecordTest, ColoursSpiritByHundreds) {
    writeTable("xml/description/sp_color.xml",
               R"(<SpColor><color r="0"/><color r="1"/><color r="2"/></SpColor>)");
    // A row covers a hundred values, counted from 1: (100 - 1) / 100 is row 0 and (101 - 1) / 100
    // is row 1. Outside 1 to 300 the last row's colour is filled in and the result is false.
    // INT32_MIN is the value from which 1 cannot be subtracted without overflow.
    const std::tuple<int, int, bool> cases[] = {{INT32_MIN, 2, false}, {0, 2, false},  {1, 0, true},
                                                {100, 0, true},        {101, 1, true}, {300, 2, true},
                                                {10000, 2, false}};
    for (const auto& [spirit, row, inside] : cases) {
        Color color;
        EXPECT_EQ(Vey_BattleConfigData::getInstance()->getColorBySpiritValue(color, spirit), inside)
            << spirit;
        EXPECT_EQ(color.r, row) << spirit;
    }
}

}  // namespace
