/*
 * Feeds server replies to the team data and checks that the line-up, the lieutenants, the monsters
 * and the bag still agree afterwards. The fixture delivers monsters and items first and the two
 * position lists after them, since those lists refer to both by id. Positions on the wire count
 * from 1, while team slots are addressed from 0, so position 3 is slot 2. Later tests replay
 * refusals, unknown ids and out-of-range positions, which must leave the line-up as it was.
 */
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Monsters 1 and 2 stand at positions 1 and 3, monster 3 is the second lieutenant, monster 4 is free.
// Monster 1 wears two parts of a suit (items 11 and 12), monster 3 one (item 13).
class TeamDataTest : public GameTest {
protected:
    TeamDataTest() {
        GerNewList owned;
        // Ids run from 1 to 4 and the power is 1000 times the id, so a sum tells who was counted.
        // The attack of 99999 is a marker that shows whether the values were worked out again.
        for (uint64_t id = 1; const uint16_t type : {4010, 4020, 4030, 4040}) {
            owned.monsters.push_back({.gerID = id,
                                      .typeID = type,
                                      .level = 1,
                                      .attack = 99999,
                                      .hpMax = 1,
                                      .fightPower = 1000 * id});
            ++id;
        }
        receive(owned);
        receive(ItemEquipReply{{{{.itemUID = 11, .itemID = 10401, .itemGerID = 1, .itemPos = 1}},
                                {{.itemUID = 12, .itemID = 10402, .itemGerID = 1, .itemPos = 2}},
                                {{.itemUID = 13, .itemID = 10403, .itemGerID = 3, .itemPos = 3}}}});
        // Two entries, deliberately not in position order: monster 2 at position 3 without items,
        // then monster 1 at position 1 with items 11 (0x0B) and 12 (0x0C).
        receiveHex(
            10412,
            "0002 0000000000000002 03 0000 0000000000000001 01 0002 000000000000000B 000000000000000C");
        // One lieutenant: monster 3 at position 2 with item 13 (0x0D).
        receiveHex(10451, "0001 0000000000000003 02 0001 000000000000000D 01");
    }

    const GerData& ger(uint64_t id) { return *monsters.getGerDataByUID(id); }
    const ItemData& item(uint64_t uid) { return *bag.getItemDataByUID(uid); }
    // Takes the position as the wire counts it, from 1. A 0 wraps to a huge index, and at() then
    // throws.
    const LieutenantData& lieutenant(size_t position) { return team.getLieutenants().at(position - 1); }

    // The monster ids by slot, with 0 for an empty slot.
    std::vector<uint64_t> standing() {
        std::vector<uint64_t> ids;
        for (const TeamSlot& slot : team.getTeam()) ids.push_back(slot.gerID);
        return ids;
    }

    Zan_GerManager& monsters = *Zan_GerManager::getInstance();
    ItemManager& bag = *ItemManager::getInstance();
    Zan_TeamData& team = *Zan_TeamData::getInstance();
};

TEST_F(TeamDataTest, RequestsMatchTheWire) {
    team.cs_ger_standup(1, 2);
    team.cs_ger_move_pos(1, 2);
    team.cs_ger_pos_list();
    team.cs_ger_unload(6);
    EXPECT_EQ(sentHex(), "28A7 01 0000000000000002 | 28A9 01 02 | 28AB | 28ED 06");
    team.cs_ger_lieu_pos_list();
    team.cs_ger_lieu_info_list();
    team.cs_ger_lieu_tie_info();
    team.cs_ger_lieu_refresh_freetimes();
    team.cs_ger_lieu_standup(8, 2);
    team.cs_ger_lieu_dequeue(8, 2);
    EXPECT_EQ(sentHex(), "28D2 | 28DB | 28E5 | 28E8 | 28D4 08 0000000000000002 | 28D6 08 0000000000000002");
    team.cs_ger_lieu_untie(3);
    // A move from position 0 is not sent: the hex below holds just the one from 1 to 2.
    team.cs_ger_lieu_move_pos(0, 2);
    team.cs_ger_lieu_move_pos(1, 2);
    team.cs_ger_lieu_lock_clo(4, 2);
    team.cs_ger_lieu_unlock_clo(4, 3);
    team.cs_ger_lieu_refresh_clo(4);
    EXPECT_EQ(sentHex(), "28D8 03 | 28DD 01 02 | 28DF 04 02 | 28E1 04 03 | 28E3 04");
    team.cs_ger_view_other(5, 2);
    // The server id comes from the request before it, which stored the 2.
    team.cs_ger_view_other_dtl(5, team.getLastServerID());
    team.cs_team_view_other(5);
    team.cs_team_view_other_dtl(5);
    EXPECT_EQ(sentHex(), "28B3 00000005 0002 | 28CA 00000005 0002 | 34D7 00000005 | 34D9 00000005");
    EXPECT_TRUE(isWaiting());
    // An empty reply carries nothing to show but must still end the wait.
    receiveHex(13530, "");
    EXPECT_FALSE(isWaiting());
}

TEST_F(TeamDataTest, KnowsWhoStandsWhere) {
    EXPECT_THAT(standing(), ElementsAre(1, 0, 2, 0, 0, 0));
    EXPECT_EQ(ger(2).pos, 3);
    // Empty slots hold 0 as well, so a plain search for id 0 would find one. The answer must be
    // teamSize, which stands for no slot.
    EXPECT_EQ(team.getGerPosByGerID(0), teamSize);
    // checkInTeam counts the lieutenants and IsInMainTeam does not; monster 3 tells them apart.
    EXPECT_TRUE(team.checkInTeam(3));
    EXPECT_FALSE(team.IsInMainTeam(3) || team.checkInTeam(4));
    EXPECT_EQ(team.gerInTeam(4020), 2u);
    EXPECT_TRUE(team.itemInTeam(0, 10402));
    EXPECT_FALSE(team.itemInTeam(2, 10402) || team.itemInTeam(6, 10402));
    EXPECT_EQ(lieutenant(2).getItem(3), &item(13));
    EXPECT_EQ(team.getIsStart(), 1);
    receiveHex(15207, "0000000000000007");
    // Monsters 1 and 2 give 1000 + 2000 and the message above adds 7. The 3000 of the lieutenant
    // is not counted.
    EXPECT_EQ(team.getFightPower(), 3007u);

    team.setCurIndex(1);
    EXPECT_EQ(team.getSelectGerID(), 1u);
    EXPECT_EQ(team.getCurIndex(), 1);
    EXPECT_FALSE(team.isTeamNone());

    // A list replaces the whole line-up, so an empty one also has to reset the position kept in
    // the monster and the selection.
    receive(GerPosListReply{});
    EXPECT_EQ(ger(2).pos, 0);
    EXPECT_EQ(team.getSelectGerID(), Zan_TeamData::noGer);
    EXPECT_TRUE(team.isTeamNone());
    EXPECT_THAT(boxText(), HasSubstr("没有安排队伍"));
}

// The server refuses a second monster of a kind anywhere in the line-up, so the pickers ask this.
TEST_F(TeamDataTest, NoTwoOfAKindStandInTheLineUp) {
    // The twins never reach the monster manager. They live here because the cases below hold
    // references to them.
    const GerData twinOfFirst{.gerID = 5, .typeID = 4010}, twinOfLieutenant{.gerID = 6, .typeID = 4030};
    struct Case {
        const GerData& monster;
        size_t index;
        bool isLieutenant;
        bool refused;
    };
    // The index counts from 0 within its own row. Slot 0 and lieutenant 0 are different places,
    // which is why the first twin may replace monster 1 in the team but may not stand at index 0
    // among the lieutenants.
    const Case cases[] = {
        {twinOfFirst, 1, false, true},
        {twinOfFirst, 0, true, true},
        // In the place of the one of its kind.
        {twinOfFirst, 0, false, false},
        {twinOfLieutenant, 3, false, true},
        {twinOfLieutenant, 1, true, false},
        // A monster of the line-up is no twin of its own, nor is one of a kind that nobody has placed.
        {ger(1), 1, false, false},
        {ger(4), 5, false, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(team.isKindPlacedElsewhere(each.monster, each.index, each.isLieutenant), each.refused)
            << each.monster.gerID << " at " << each.index
            << (each.isLieutenant ? " among the lieutenants" : "");
    }
}

TEST_F(TeamDataTest, ANewcomerToASlotInheritsItsItemsAndItsAnnouncedPower) {
    // Announces a power of 5000 (0x1388) for position 1 before anybody changes places there.
    receiveHex(10440, "0001 01 0000000000001388");
    EXPECT_EQ(team.getOldFightPower(), 3000u);
    receiveHex(10408, "01 01 0000000000000004");
    EXPECT_THAT(standing(), ElementsAre(4, 0, 2, 0, 0, 0));
    EXPECT_EQ(std::pair(+ger(1).pos, +ger(4).pos), std::pair(0, 1));
    // The marker value is gone: leaving the team made the attack be worked out again.
    EXPECT_LT(ger(1).attack, 99999u);
    EXPECT_EQ(item(12).itemGerID, 4u);
    // The newcomer counts with the announced 5000, plus 2000 for monster 2. With his own 4000 the
    // sum would be 6000.
    EXPECT_EQ(team.getFightPower(), 7000u);
    EXPECT_EQ(ger(1).fightPower, 1000u) << "the monster replaced leaves with his own power";

    receiveHex(10408, "01 03 0000000000000001");
    EXPECT_EQ(ger(1).fightPower, 1000u) << "an announced power is used once";
}

TEST_F(TeamDataTest, ItemsFollowASwapAndReturnToTheBagOnAnUnload) {
    // Result 1, then the two positions that change places. The equipment stays with its monster,
    // so item 11 (type 10401) is now found in slot 2.
    receiveHex(10410, "01 01 03");
    EXPECT_THAT(standing(), ElementsAre(2, 0, 1, 0, 0, 0));
    EXPECT_EQ(std::pair(+ger(2).pos, +ger(1).pos), std::pair(1, 3));
    EXPECT_TRUE(team.itemInTeam(2, 10401));

    // Position 3 now holds monster 1, so the unload must free his items as well as the slot.
    receiveHex(10478, "01 03");
    EXPECT_THAT(standing(), ElementsAre(2, 0, 0, 0, 0, 0));
    EXPECT_FALSE(item(11).getUsed() || team.itemInTeam(2, 10401));
}

TEST_F(TeamDataTest, TheBagMovesEquipmentBetweenTheTeamAndTheLieutenants) {
    // The item goes straight from monster 1 to the lieutenant with no unequip in between, so the
    // old wearer's slot has to be cleared here. Lieutenants index itemUIDs by equipment position,
    // and 0 means nothing is worn.
    receive(ItemUpEquipResult{.result = 1, .ownerUid = 3, .position = 1, .itemUid = 11});
    EXPECT_FALSE(team.itemInTeam(0, 10401));
    EXPECT_EQ(lieutenant(2).itemUIDs[1], 11u);
    receive(ItemUpEquipResult{.result = 1, .ownerUid = 2, .position = 3, .itemUid = 13});
    EXPECT_TRUE(team.itemInTeam(2, 10403));
    EXPECT_EQ(lieutenant(2).itemUIDs[3], 0u);

    // Equipment position 9 is accepted but does not count as worn in the team, whereas 16 is
    // refused for both rows. Slot 6 lies past the last team slot.
    bag.setOwner(12, 1, 9);
    EXPECT_TRUE(team.equipUpByItemUID(1, 12));
    EXPECT_FALSE(team.itemInTeam(1, 10402));
    bag.setOwner(12, 1, 16);
    EXPECT_FALSE(team.equipUpByItemUID(1, 12) || team.equipUpLiByItemUID(1, 12) ||
                 team.equipUpByItemUID(6, 11));
}

TEST_F(TeamDataTest, PositionsAndMonstersThatDoNotExistChangeNothing) {
    // Position 0 is the dangerous one: taking 1 from it to get an index would go below zero. 255
    // is the largest value the byte can hold.
    for (const uint8_t position : {0, 9, 255}) {
        receive(GerStandupResult{1, position, 4});
        // Just the target is wrong here, so monster 1 must not be taken out of his slot before
        // both ends are known to exist.
        receive(GerMovePosResult{1, 1, position});
        receive(GerUnloadResult{1, position});
        receive(GerRefreshPower{{{position, 5}}});
        receive(GerLieuStandupResult{1, position, 4});
        receive(GerLieuDequeueResult{1, position, 3});
        receive(GerLieuMovePosResult{1, 2, position});
        receive(GerLieuUntieResult{1, {{position}}});
        receive(GerLieuTieInfoReply{{position}});
    }
    receive(GerStandupResult{1, 1, 99});
    receive(GerLieuStandupResult{1, 2, 99});
    EXPECT_THAT(standing(), ElementsAre(1, 0, 2, 0, 0, 0));
    EXPECT_EQ(lieutenant(2).gerID, 3u);
    EXPECT_FALSE(team.checkInTeam(4));

    // Position 7 is beyond the six slots and monster 99 is not owned, so those entries are
    // dropped. The list still counts as the new line-up, with monster 2 alone at position 2.
    receive(GerPosListReply{{{1, 7, {11}}, {99, 1}, {2, 2}}});
    EXPECT_THAT(standing(), ElementsAre(0, 2, 0, 0, 0, 0));

    // Of the items that the bag lacks, the first is logged and the others are counted: a list of thousands
    // would otherwise hold the game in the log.
    receive(GerPosListReply{{{1, 1, {900, 11, 901}}, {2, 3, {902}}}});
    EXPECT_THAT(standing(), ElementsAre(1, 0, 2, 0, 0, 0));
    // Item 11 stands between two missing ones and must still be put on.
    EXPECT_TRUE(team.itemInTeam(0, 10401));
    EXPECT_TRUE(logged("equipUpByItemUID failed. gerPos:0 itemUID:900"));
    EXPECT_FALSE(logged("itemUID:901") || logged("UID:902 item instance not exist."));
    // The count covers 900, 901 and 902, including the one already logged by itself.
    EXPECT_TRUE(logged("the line-up wears 3 items that the bag lacks"));
}

TEST_F(TeamDataTest, LieutenantsMoveAndTheirCellsStay) {
    // Result, one entry, position 1, then three cells of an id and a flag: 101, 204 and 301, with
    // the flag set on the last.
    receiveHex(10457, "01 0001 01 0065 00 00CC 00 012D 01");
    EXPECT_TRUE(lieutenant(1).isUlock);
    // Position 2 changes places with 1. Monster 3 moves, while the cells and the lock level belong
    // to the position, so he now stands over 204.
    receiveHex(10462, "01 02 01");
    EXPECT_EQ(std::tuple(lieutenant(1).gerID, lieutenant(1).cells.atkID, lieutenant(1).lockLevel),
              std::tuple(3, 204, 30));
    EXPECT_FALSE(lieutenant(2).isActive());
    EXPECT_EQ(lieutenant(1).getFighterChange(), 50);

    // Monster 4 takes the place of monster 3 and inherits item 13; the dequeue after it has to
    // empty both the place and its items.
    receiveHex(10453, "01 01 0000000000000004");
    EXPECT_EQ(item(13).itemGerID, 4u);
    EXPECT_FALSE(team.checkInTeam(3));
    receiveHex(10455, "01 01 0000000000000004");
    EXPECT_FALSE(lieutenant(1).isActive() || lieutenant(1).getItem(3));
}

TEST_F(TeamDataTest, ALockProtectsTheCellThatWasAskedFor) {
    receiveHex(10473, "0001");
    // Position 2 gets the cells 105, 204 and 301, none of them locked. The 204 in the second cell
    // decides the answer below: it is true while that cell is unlocked, false once it is locked,
    // and false when a refresh turns it into 203.
    receiveHex(10460, "0001 02 0069 00 00CC 00 012D 00");
    EXPECT_TRUE(team.getUp4StarIsLocked(1));
    team.cs_ger_lieu_lock_clo(2, 2);
    // The reply names no cell, so the one to lock is remembered from the request; the same holds
    // for unlocking.
    receiveHex(10464, "01");
    EXPECT_FALSE(team.getUp4StarIsLocked(1));
    team.cs_ger_lieu_unlock_clo(2, 2);
    receiveHex(10466, "01");
    EXPECT_TRUE(team.getUp4StarIsLocked(1));

    // There is one free refresh and two are reported, so the count has to stop at 0 and not wrap.
    for (int refresh = 0; refresh < 2; ++refresh) receiveHex(10468, "01 02 0069 00 00CB 00 012D 00");
    EXPECT_FALSE(team.getUp4StarIsLocked(1));
    EXPECT_EQ(team.getFreeTimes(), 0);
}

TEST_F(TeamDataTest, ARefusalEndsTheWaitAndSaysWhy) {
    // These payloads are the code alone, without the position and monster that follow a success,
    // so the code must be judged before anything else is relied on.
    const std::tuple<MessageId, std::string_view, std::string> refusals[] = {
        {10408, "04", "不能上阵相同精灵"},
        {10408, "06", getText("50000083")},
        {10453, "07", "不能上阵魔镜中的精灵"},
        {10455, "05", "小伙伴未解锁"},
        {10457, "02", "等级不足"},
        {10464, "05", "不能锁定更多的格子"},
        {10466, "02", "该格子未锁定"},
        {10468, "03", "消耗品不足"},
        {10478, "04", getText("20000353")},
    };
    for (const auto& [id, code, text] : refusals) {
        // Raised anew for each row, so that a wait ended by an earlier refusal cannot hide one
        // that stays.
        Zan_Message::showWait();
        receiveHex(id, code);
        EXPECT_FALSE(isWaiting()) << id;
        EXPECT_EQ(toastText(), text) << id;
    }
    EXPECT_THAT(standing(), ElementsAre(1, 0, 2, 0, 0, 0));
}

TEST_F(TeamDataTest, DestiniesAndSuits) {
    using enum DestinyState;
    // The type, the needs, and the state for the first team slot and for the lieutenant.
    const std::tuple<int, std::array<int32_t, 4>, DestinyState, DestinyState> cases[] = {
        {1, {4010, 4020, 0, 0}, met, met},     {1, {4030, 0, 0, 9999}, metByLieutenants, metByLieutenants},
        {1, {4010, 4030, 0, 0}, unmet, unmet}, {2, {10401, 10402, 0, 0}, met, unmet},
        {2, {10403, 0, 0, 0}, unmet, met},     {2, {10403, 10403, 10403, 10404}, unmet, unmet},
    };
    // Type 1 needs monsters and type 2 worn items. A 0 ends the list, which is why 9999 behind it
    // does no harm. Monsters must come from one row: 4010 with 4030 mixes team and lieutenant and
    // stays unmet. Items count for their wearer alone.
    for (const auto& [type, needs, forSlot, forLieutenant] : cases) {
        const Zan_DestinyData destiny{.destinyType = type, .destinyNeeds = needs};
        EXPECT_EQ(team.IsUnLockDestiny(destiny, team.getTeamData(0)), forSlot) << needs[0] << " " << needs[1];
        EXPECT_EQ(team.IsUnLockDestiny(destiny, lieutenant(2)), forLieutenant) << needs[0] << " " << needs[1];
    }
    // Monster 4010 does stand in the team, but this lieutenant's place is empty, so nothing is met
    // for it.
    EXPECT_EQ(team.IsUnLockDestiny({.destinyType = 1, .destinyNeeds = {4010}}, lieutenant(1)), unmet);

    EXPECT_TRUE(team.checkSuitActivate(item(11), team.getTeamData(0)));
    // Without item 12 monster 1 wears a single part, which is not enough to activate the suit.
    team.equipDownByItemUID(0, 12);
    EXPECT_FALSE(team.checkSuitActivate(item(11), team.getTeamData(0)));
}

TEST_F(TeamDataTest, LevelsAndTables) {
    // The pairs sit on both sides of the steps at 10, 20 and 30. A level below zero gets the
    // lowest limit.
    for (const auto& [level, slots] :
         {std::pair{-1, 3}, {9, 3}, {10, 4}, {19, 4}, {20, 5}, {29, 5}, {30, 6}}) {
        EXPECT_EQ(team.getLimitGerByLevel(level), slots) << level;
    }
    EXPECT_EQ(team.getLimitLevelByIndex(2), 5);
    // Index 6 is past the last slot and gives 99 instead of reading beyond the table.
    EXPECT_EQ(team.getLimitLevelByIndex(6), 99);
    EXPECT_EQ(team.getFightPowerToAddByFightPower(999), 0);
    EXPECT_EQ(team.getFightPowerToAddByFightPower(4000), 200);
    EXPECT_EQ(team.getAidAddByStarAndRank(5, 1)->hpAdd, 280);
    // Ranks outside the table give null, so callers have to test the result before using it.
    EXPECT_FALSE(team.getAidAddByStarAndRank(3, 0) || team.getAidAddByStarAndRank(4, 21));
    EXPECT_EQ(team.getCostByLockNum(2)->gold, 20);
    // A lieutenant has three cells, and there is no price for locking all of them.
    EXPECT_FALSE(team.getCostByLockNum(3));
}

}  // namespace
