/*
 * Feeds the monster manager with messages, some typed as bytes and some encoded from structs, and
 * checks the records, the display order, the logs and the texts that come out. Requests are
 * checked the other way, by the bytes they send. The replies build on state the manager keeps
 * between messages: the pages of a list still under way, the food of the last request, the marks
 * for a sale and the places in the team. The order of the messages within a test therefore
 * matters.
 */
#include "Common/Lookup.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "tests/support/game/GameTest.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace {

constexpr uint16_t ram = 4010;
constexpr uint16_t fox = 4020;
constexpr uint16_t wolf = 5010;
constexpr uint16_t mouse = 1010;
constexpr uint16_t fiveStarBlock = 7;
// Neither this id nor the two that follow it has a template; the tests of the log use all three.
constexpr uint16_t noKind = 9999;

GerData ger(uint64_t gerID, uint16_t typeID = ram, uint16_t rank = 0, uint16_t level = 1) {
    return {.gerID = gerID, .typeID = typeID, .quallity = rank, .level = level};
}

class GerManagerTest : public GameTest {
protected:
    // Page 1 of 1 is a whole list, so it replaces what was held before rather than adding to it.
    void own(std::vector<GerData> monsters) { receive(GerInfoReply{1, 1, std::move(monsters)}); }
    // The monster must be held, since the pointer is followed unchecked. Tests keep the reference
    // across updates, which works only while the manager changes the record in place.
    const GerData& monster(uint64_t gerID) { return *manager->getGerDataByUID(gerID); }

    std::vector<uint64_t> order() {
        std::vector<uint64_t> ids;
        for (const GerData* listed : manager->getGerDataArray()) ids.push_back(listed->gerID);
        return ids;
    }

    /// Monster 1 into the line-up and monster 2 among the partners.
    void formTeam() {
        // Called for its effect alone: the team's data exists before the two messages that fill it
        // arrive.
        Zan_TeamData::getInstance();
        receiveHex(10408, "01 01 0000000000000001");
        receiveHex(10453, "01 01 0000000000000002");
    }

    // Two hex digits make one byte, so the spaces go first and then the last two characters. The
    // message needs at least one byte, or the new size would wrap round.
    void receiveWithoutLastByte(const auto& message) {
        std::string hex = hexOf(message).text;
        std::erase(hex, ' ');
        hex.resize(hex.size() - 2);
        receiveHex(message.id, hex);
        // Takes the faults as well as checking them, so that the expected one does not stay
        // behind.
        EXPECT_FALSE(takeReplyFaults().empty());
    }

    Zan_GerManager* manager = Zan_GerManager::getInstance();
};

TEST_F(GerManagerTest, RequestsHaveTheirBytes) {
    own({ger(1), ger(2), ger(3, wolf)});
    // The sale sends the marked monsters, the wolf 3 before the ram 1, and leaves out 2, which has
    // no mark.
    manager->editGerData(1)->readyForSold = manager->editGerData(3)->readyForSold = true;
    // The first group is the message id in hex, for example 28A1 for 10401. A list of ids has its
    // count in two bytes ahead of it, and food keeps the order in which the caller gave it.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { manager->cs_ger_info(); }, "28A1"},
        {[&] { manager->cs_ger_sell(); }, "28AE 0002 0000000000000003 0000000000000001"},
        {[&] { manager->cs_ger_eat(1, {3, 2}); },
         "28B6 0000000000000001 0002 0000000000000003 0000000000000002"},
        {[&] { manager->cs_ger_up_rank(1, 2); }, "28B8 0000000000000001 0000000000000002"},
        {[&] { manager->cs_awake_ger(1, 2); }, "5079 0000000000000001 02"},
        {[&] { manager->cs_awake_recast_ger(1, 2); }, "507B 0000000000000001 02"},
        {[&] { manager->cs_awake_exchange_skill(1, 2); }, "507D 0000000000000001 02"},
        {[&] { manager->cs_awake_cancel_skill(1, 2); }, "5080 0000000000000001 02"},
    };
    for (const auto& [request, bytes] : cases) {
        request();
        EXPECT_EQ(sentHex(), bytes);
    }
}

TEST_F(GerManagerTest, ARecordAndItsUpdateAreDecoded) {
    // After the id come type 4010, rank 13, level 20 and the stats, then two awakenings and two
    // damage rates. An awakening holds its slot, its current id and the id of a waiting recast;
    // slot 1 has zero for the latter and so gets no entry among the recasts.
    receiveHex(10406,
               "0000000100000002 0FAA 000D 0014 00000064 0000000000000200 0000000000000300 0000000000000400"
               "0000000000000500 0002 01 00000065 FF 00000000 FF 02 000000C9 FF 000000CA FF"
               "0002 01 0000000A 0000000B 02 0000000C 0000000D");
    // Larger than 32 bits, so an id cut to its lower half would not be found.
    constexpr uint64_t gerID = 0x100000002;
    const GerData& m = monster(gerID);
    // Ties references anew at each call, so the same check reads the values after every update.
    const auto numbers = [&] {
        return std::tie(m.quallity, m.level, m.attack, m.hpMax, m.fightPower, m.exp, m.proMean);
    };
    EXPECT_THAT(numbers(), FieldsAre(13, 20, 100, 0x200, 0x300, 0x400, 0x500));
    EXPECT_THAT(m.awakeMap, ElementsAre(FieldsAre(1, 101), FieldsAre(2, 201)));
    EXPECT_THAT(m.resetAwakeMap, ElementsAre(FieldsAre(2, 202)));
    EXPECT_FALSE(m.isNew);
    // Rank 13 is step 3 of the second form: each form spans ten ranks, and the name shows only the
    // step.
    EXPECT_EQ(manager->getGerRealName(gerID), "峭壁羊 +3");
    EXPECT_EQ(manager->getGerRealNameNoSpace(gerID), "峭壁羊+3");

    // Put in by hand to show that an update empties the list of attributes.
    manager->editGerData(gerID)->attributeList.emplace_back();
    // An update carries no type. Its one damage rate, for 2, replaces 12 and 13 by 20 and 21,
    // while the rate for 1 stays as it was.
    receiveHex(10405,
               "0000000100000002 000E 0015 00000001 0000000000000002 0000000000000003 0000000000000004"
               "0000000000000005 0001 02 00000014 00000015");
    EXPECT_THAT(numbers(), FieldsAre(14, 21, 1, 2, 3, 4, 5));
    EXPECT_THAT(m.demageRates(), ElementsAre(FieldsAre(1, 10, 11), FieldsAre(2, 20, 21)));
    EXPECT_THAT(m.attributeList, IsEmpty());

    // This message carries the id and the experience alone, so the other numbers must stay.
    receiveHex(10421, "0000000100000002 0000000000009999");
    EXPECT_THAT(numbers(), FieldsAre(14, 21, 1, 2, 3, 0x9999, 5));

    // The store makes room for a list by the fewest bytes that a record takes.
    EXPECT_EQ(sandbox::encode(GerData{}).bytes().size(), GerData::fewestBytes);
}

TEST_F(GerManagerTest, StatsThatTheServerLeavesOutComeFromTheTemplate) {
    const GerTemplete* kind = manager->getGerTempleteByID(ram);
    own({ger(1)});
    EXPECT_EQ(monster(1).hpMax, kind->hpMax);
    receive(GerUpdate{.gerID = 1, .quallity = 10, .level = 11, .attack = 5});
    // Level 11 doubles the base value and rank 10 doubles it again. The attack of 5 that was sent
    // is not kept: with no hpMax in the message, both stats are computed.
    EXPECT_EQ(monster(1).attack, kind->attack * 4);
    EXPECT_EQ(monster(1).hpMax, kind->hpMax * 4);
}

TEST_F(GerManagerTest, PagesAddUpAndTheFirstStartsAnew) {
    // The trainer's record comes with the others but is kept apart: it can be read by its id, yet
    // it is neither listed nor counted as existing.
    receive(GerInfoReply{3, 1, {ger(1), ger(trainerGerID, 1, 0, 80)}});
    // This page comes under the id 10402 and adds up with the others all the same.
    receive(10402, GerInfoReply{3, 2, {ger(2)}});
    receive(GerInfoReply{3, 3, {ger(3)}});
    // Page 4 of 3 comes after the list is complete and is ignored.
    receive(GerInfoReply{3, 4, {ger(4)}});
    EXPECT_THAT(order(), ElementsAre(1, 2, 3));
    EXPECT_EQ(monster(trainerGerID).level, 80);
    EXPECT_FALSE(manager->isGerExist(trainerGerID));

    own({ger(5)});
    EXPECT_THAT(order(), ElementsAre(5));
}

TEST_F(GerManagerTest, AMonsterSentAgainReplacesItself) {
    own({ger(1), ger(2)});
    formTeam();
    receive(GerNewList{{ger(1, fox), ger(3)}});
    EXPECT_THAT(order(), ElementsAre(1, 2, 3));
    // The type is replaced and the monster counts as new, but its place in the line-up stays,
    // because the record itself does not carry it.
    EXPECT_THAT(std::tie(monster(1).typeID, monster(1).pos, monster(1).isNew), FieldsAre(fox, 1, true));
    EXPECT_EQ(manager->getNewGerNum(), 2);

    // The line-up is not sent again with the whole list.
    own({ger(2), ger(1)});
    EXPECT_EQ(monster(1).pos, 1);
}

TEST_F(GerManagerTest, AMonsterThatComesBetweenTheListsPagesStaysAndOneLeftOutGoesAtTheEnd) {
    own({ger(1), ger(2)});
    receive(GerInfoReply{2, 1, {ger(1)}});
    receive(GerNewList{{ger(7)}});
    // All three are equal in rank, level and type, so the latest arrival decides. Monster 1 was
    // sent again and moves behind 2, which is still waiting for its page.
    EXPECT_THAT(order(), ElementsAre(2, 1, 7));
    receive(GerInfoReply{2, 2, {ger(3)}});
    // The last page drops 2, which no page named. Monster 7 was on no page either, but it came
    // after the list began and so stays.
    EXPECT_THAT(order(), ElementsAre(1, 7, 3));
}

TEST_F(GerManagerTest, AWholeListStartsEachRecordAnewWhereAPushKeepsItsWork) {
    std::vector<GerData> before{ger(1), ger(2), ger(3)};
    for (GerData& monster : before) monster.awakeMap = {{1, 101}};
    own(before);
    manager->setGerInHomeLand(1, true);
    manager->setGerInHomeLand(2, true);
    manager->editGerData(3)->readyForSold = true;
    receive(GerNewList{{ger(2, fox)}});
    // A push replaces the record but keeps the homeland mark, which the client holds itself.
    EXPECT_THAT(std::tie(monster(2).isHomelandGer, monster(2).isNew), FieldsAre(true, true));

    // Until its last page, the store keeps what the list has not sent yet.
    receive(GerInfoReply{2, 1, {ger(3), ger(4)}});
    // Monster 2 became a fox by the push and so follows the three rams, though it is an old record
    // like 1.
    EXPECT_THAT(order(), ElementsAre(1, 3, 4, 2));
    EXPECT_TRUE(monster(1).isHomelandGer);
    receive(GerInfoReply{2, 2, {ger(2)}});
    EXPECT_THAT(order(), ElementsAre(3, 4, 2));
    for (uint64_t gerID : {2, 3, 4}) {
        const GerData& m = monster(gerID);
        // Every mark is gone, also for 2, which was in the homeland and new, and for 3, which was
        // up for sale.
        EXPECT_THAT(std::tie(m.isHomelandGer, m.isNew, m.readyForSold), FieldsAre(false, false, false));
        EXPECT_THAT(m.awakeMap, IsEmpty()) << gerID;
    }
}

TEST_F(GerManagerTest, AShortMessageLosesNoMonsterAndChangesNoneByHalves) {
    own({ger(1), ger(2)});
    // Monster 3 is read whole and taken in, while the cut record of 2 changes nothing. As the page
    // did not end, the monsters it lacks are not dropped.
    receiveWithoutLastByte(GerInfoReply{1, 1, {ger(3), ger(2, fox)}});
    receiveWithoutLastByte(GerNewList{{ger(4), ger(5)}});
    receiveWithoutLastByte(GerUpdate{.gerID = 1, .quallity = 5});
    EXPECT_THAT(order(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(monster(2).typeID, ram);
    EXPECT_EQ(monster(1).quallity, 0);
    // Only 4 is new: 5 was cut short, and 3 came with a list rather than as a push.
    EXPECT_EQ(manager->getNewGerNum(), 1);
}

TEST_F(GerManagerTest, AFirstPageCutShortKeepsTheWorkOfTheMonstersThatItSendsAgain) {
    own({ger(1), ger(2)});
    manager->setGerInHomeLand(2, true);
    // The record of 2 is whole and only 3 is cut, yet 2 keeps its homeland mark: a list clears
    // such marks only when its page was read to the end.
    receiveWithoutLastByte(GerInfoReply{1, 1, {ger(2), ger(3)}});
    EXPECT_THAT(order(), ElementsAre(1, 2));
    EXPECT_TRUE(monster(2).isHomelandGer);
}

/// Lists ask it of every monster they filter or sort.
TEST_F(GerManagerTest, AStarSaysNothingOfAMissingKind) {
    // The hpMax is set because a record without one takes its stats from the template, and this
    // kind has none.
    own({{.gerID = 1, .typeID = noKind, .level = 1, .hpMax = 10}});
    EXPECT_EQ(monster(1).getTemplateStar(), 0);
    EXPECT_EQ(manager->getGerTemplateStarByUID(1), 0);
    EXPECT_FALSE(logged("ger not exist"));
}

TEST_F(GerManagerTest, DisplayOrder) {
    own({ger(11, noKind), ger(10, fiveStarBlock), ger(9, mouse), ger(7, fox), ger(8, fox), ger(6),
         ger(5, fox, 0, 2), ger(4, fox, 1), ger(3, wolf), ger(2, wolf, 5), ger(1, mouse)});
    formTeam();
    // The team comes first, then the higher star, rank and level, then the lower type id, then the
    // earlier arrival. So 4 with rank 1 precedes 5 with level 2, and 7 precedes 8, its equal. The
    // energy block follows every ordinary monster, and a kind without a template comes last.
    EXPECT_THAT(order(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

    receive(GerUpdate{.gerID = 6, .quallity = 2, .level = 1});
    // Changes no value, but an update counts as a new arrival, so 7 falls behind its equal 8.
    receive(GerUpdate{.gerID = 7, .level = 1});
    // Removes 3 and 9. The id between them, 0x63, is not held and must not stop the rest.
    receiveHex(10430, "0003 0000000000000003 0000000000000063 0000000000000009");
    EXPECT_THAT(order(), ElementsAre(1, 2, 6, 4, 5, 8, 7, 10, 11));

    // Only the levels differ, in one byte of the order's key: the order takes a single pass.
    own({ger(21, fox, 0, 3), ger(22, fox, 0, 1), ger(23, fox, 0, 2)});
    EXPECT_THAT(order(), ElementsAre(21, 23, 22));
}

// A list of tens of thousands of them would write a line for each, each time a window lists them.
TEST_F(GerManagerTest, MonstersWithoutATemplateAreToldInOneLineForAWholeOrder) {
    own({ger(1, noKind), ger(3)});
    EXPECT_THAT(order(), ElementsAre(3, 1));
    EXPECT_TRUE(logged("[Error]:ivalid gerID 9999"));
    EXPECT_FALSE(logged("without a template"));

    own({ger(1, noKind), ger(2, noKind + 1), ger(3), ger(4, noKind + 2)});
    EXPECT_THAT(order(), ElementsAre(3, 1, 2, 4));
    // The line names the first missing kind and the number of monsters, not of kinds; a single
    // monster gets no number at all.
    EXPECT_TRUE(logged("[Error]:ivalid gerID 9999 (3 monsters without a template)"));
    EXPECT_FALSE(logged("gerID 10000"));
}

TEST_F(GerManagerTest, IdsThatARemovalFindsNotAreToldInOneLine) {
    own({ger(1), ger(2)});
    receive(GerDel{{7, 1, 8, 7}});
    EXPECT_THAT(order(), ElementsAre(2));
    // Only 1 is held. The 7 counts twice because it was sent twice, which gives three with the 8.
    EXPECT_TRUE(logged("error:removeGerByUID UID:7 ger not exist. (3 ids not held)"));
    EXPECT_FALSE(logged("UID:8"));
}

TEST_F(GerManagerTest, AnUpdateRemembersTheTeamsEarlierPower) {
    own({ger(1), ger(2)});
    formTeam();
    receive(GerUpdate{.gerID = 1, .fightPower = 100});
    receive(GerUpdate{.gerID = 1, .fightPower = 250});
    // The power is noted before each change, so the second update leaves the 100 of the first and
    // not its own 250.
    EXPECT_EQ(Zan_TeamData::getInstance()->getOldFightPower(), 100u);
}

// Seven rams are held, differing by place in the team, rank, level and homeland. Three of them
// count, and one fewer can be donated.
TEST_F(GerManagerTest, OnlySpareMonstersAreCounted) {
    own({ger(1), ger(2), ger(3, ram, 1), ger(4, ram, 0, 10), ger(5, ram, 0, 9), ger(6), ger(7), ger(8, fox)});
    formTeam();
    manager->setGerInHomeLand(6, true);
    manager->setGerInHomeLand(7, true);
    EXPECT_EQ(manager->getGerNumByType(ram), 3);
    EXPECT_EQ(manager->getCanDonateGerNumByType(ram), 2);
    EXPECT_TRUE(manager->getGerInPackage(fox));
    EXPECT_FALSE(manager->getGerInPackage(wolf));
}

TEST_F(GerManagerTest, QuestionsAboutNobodyHaveNeutralAnswers) {
    own({ger(1, noKind)});
    // Monster 1 is held but has no template, and 2 is not held at all. Both must give the same
    // answers, with a single space for a name.
    for (uint64_t gerID : {1, 2}) {
        EXPECT_EQ(manager->getGerRealName(gerID), " ");
        EXPECT_EQ(manager->getGerTemplateStarByUID(gerID), 0);
        EXPECT_EQ(manager->calEatExpByUID(gerID), 0);
        EXPECT_FALSE(manager->checkGerInHomeLand(gerID));
    }
    EXPECT_EQ(manager->getGerRealName(noKind, 3), " ");
    EXPECT_EQ(manager->getGerRealNameWithType(noKind), " ");
}

TEST_F(GerManagerTest, FoodGoesOnlyWhenItsOwnRequestSucceeds) {
    own({ger(1), ger(2), ger(3)});
    manager->cs_ger_eat(1, {2});
    receiveHex(10423, "07 0000000000000000");
    EXPECT_THAT(boxText(), testing::AllOf(HasSubstr("吞噬失败"), HasSubstr("未知原因")));
    // The reply names only the eater, so the manager has to remember the food. The refusal made it
    // forget monster 2, and a success that no request belongs to removes nobody.
    receiveHex(10423, "01 0000000000000001");
    EXPECT_THAT(order(), ElementsAre(1, 2, 3));

    manager->cs_ger_eat(1, {2, 3});
    receiveHex(10423, "01 0000000000000001");
    EXPECT_THAT(order(), ElementsAre(1));
}

TEST_F(GerManagerTest, RankUpConsumesTheCardOrSaysWhyNot) {
    own({ger(1), ger(2)});
    manager->cs_ger_up_rank(1, 2);
    EXPECT_EQ(manager->getLastEnchanceGER(), 2u);
    receiveHex(10425, "0E");
    EXPECT_EQ(boxText() + toastText(), "");
    // Code 0E shows no message, but like any end of the request it clears the remembered card.
    EXPECT_EQ(manager->getLastEnchanceGER(), 0u);
    receiveHex(10425, "0D");
    EXPECT_EQ(toastText(), "精灵需要转生");
    EXPECT_EQ(boxText(), "");
    receiveHex(10425, "06");
    EXPECT_THAT(boxText(), HasSubstr("升品失败,金币不足"));
    receiveHex(10425, "07");
    EXPECT_THAT(boxText(), HasSubstr("升品失败,请检查您的升品条件."));

    // A success names the card after the ranked monster, and the card is removed by that id.
    receiveHex(10425, "01 0000000000000001 0000000000000002");
    EXPECT_THAT(order(), ElementsAre(1));
}

TEST_F(GerManagerTest, ARefusedSaleClearsTheMarks) {
    own({ger(1), ger(2), ger(3), ger(4)});
    manager->editGerData(1)->readyForSold = true;
    // Must clear the mark of 1. The later success names no ids and removes whatever is marked, so
    // a mark left over would cost the player monster 1.
    receiveHex(10415, "02");
    manager->editGerData(2)->readyForSold = manager->editGerData(3)->readyForSold = true;
    receiveHex(10415, "01");
    EXPECT_THAT(order(), ElementsAre(1, 4));
}

TEST_F(GerManagerTest, ARecastWaitsUntilTakenOrCancelled) {
    own({ger(1)});
    receiveHex(20602, "01 00000065 0000000000000001 02");
    receiveHex(20604, "01 00000066 0000000000000001 02");
    // An entry is the slot, the current id and the waiting one, with zero when none waits. The
    // recast to 102 leaves 101 in force.
    EXPECT_THAT(monster(1).awakeEntries(), ElementsAre(FieldsAre(2, 101, 102)));
    receiveHex(20609, "01 0000000000000001 02");
    EXPECT_THAT(monster(1).awakeEntries(), ElementsAre(FieldsAre(2, 101, 0)));
    receiveHex(20604, "01 00000067 0000000000000001 02");
    // The id in force afterwards is the one in this message, 104, and not the 103 that was
    // waiting.
    receiveHex(20606, "01 0000000000000001 02 00000068");
    EXPECT_THAT(monster(1).awakeEntries(), ElementsAre(FieldsAre(2, 104, 0)));

    receiveHex(20602, "01 00000065 0000000000000009 01");
    EXPECT_TRUE(logged("觉醒的精灵不存在"));
}

TEST_F(GerManagerTest, AwakeningRefusalsAreToasts) {
    // This refusal is silent, unlike those in the table below.
    receiveHex(20604, "05");
    EXPECT_EQ(toastText(), "");
    const std::tuple<MessageId, const char*, const char*> cases[] = {
        {20602, "02", "60000068"}, {20602, "06", "60000072"}, {20604, "04", "60000075"},
        {20606, "05", "60000082"}, {20609, "02", "60000079"},
    };
    for (const auto& [id, code, text] : cases) {
        receiveHex(id, code);
        EXPECT_THAT(toastText(), HasSubstr(getText(text)));
    }
}

TEST(SmallMap, KeepsItsEntriesInKeyOrderInItsRoomAndPastIt) {
    // Given out of order and sorted at once; these two entries fill the room.
    SmallMap<uint8_t, uint32_t, 2> map{{5, 50}, {1, 10}};
    EXPECT_THAT(map, ElementsAre(Pair(1, 10u), Pair(5, 50u)));
    EXPECT_EQ(map.erase(5), 1u);
    map[4] = 40;
    // The third entry no longer fits the room of two, so the map must move its entries without
    // losing their order.
    map[2] = 20;
    map[1] = 11;
    EXPECT_THAT(map, ElementsAre(Pair(1, 11u), Pair(2, 20u), Pair(4, 40u)));
    EXPECT_EQ(*valueAt(map, 4), 40u);
    EXPECT_EQ(valueAt(map, 3), nullptr);

    // Taken past the room, so the checks below also show that the copy has its own entries and
    // keeps them while the map shrinks.
    const SmallMap copy = map;
    EXPECT_EQ(map.erase(2), 1u);
    EXPECT_EQ(map.erase(2), 0u);
    EXPECT_EQ(erase_if(map, [](const auto& entry) { return entry.second > 20; }), 1u);
    EXPECT_THAT(map, ElementsAre(Pair(1, 11u)));
    map.erase(1);
    // The map must still take entries after it has been emptied.
    map[3] = 30;
    EXPECT_THAT(map, ElementsAre(Pair(3, 30u)));
    EXPECT_THAT(copy, ElementsAre(Pair(1, 11u), Pair(2, 20u), Pair(4, 40u)));

    // Keys before, between and equal to those in the room, which is searched from its end.
    SmallMap<uint8_t, uint32_t, 4> room;
    const std::pair<uint8_t, uint32_t> entries[] = {{3, 30}, {1, 10}, {2, 20}, {3, 31}, {1, 11}, {0, 1}};
    for (const auto& [key, value] : entries) room[key] = value;
    EXPECT_THAT(room, ElementsAre(Pair(0, 1u), Pair(1, 11u), Pair(2, 20u), Pair(3, 31u)));
    room[2] = 21;
    // The room is full with keys 0 to 3, so 5 is the first entry past it, and 4 must then go in
    // before it.
    room[5] = 50;
    room[4] = 40;
    room[6] = 60;
    room[0] = 2;
    EXPECT_THAT(room, ElementsAre(Pair(0, 2u), Pair(1, 11u), Pair(2, 21u), Pair(3, 31u), Pair(4, 40u),
                                  Pair(5, 50u), Pair(6, 60u)));
}

}  // namespace
