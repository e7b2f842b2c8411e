// Each raid's own records, from bytes written by hand, and what its pushes do to the map.
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/raids/view/cartoons/RaidCartoons.h"
#include "Game/raids/view/map/Vey_NodeTwinsSmallBoss.h"
#include "Game/raids/view/twins/Vey_LayerTwinsDamage.h"
#include "Game/raids/view/twins/Vey_LayerTwinsMain.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "tests/raids/RaidTest.h"
#include "tests/support/game/BareMainScene.h"

namespace {

using testing::ElementsAre;

/// Role 7 of a server, flying from (200, -3) to (30, 40) in aircraft 4 of camp 2.
std::string carlosPlayer(std::string_view server, std::string_view blood = "64") {
    // The groups are big-endian hex, and the spaces only help the eye. Start and end points are
    // sent in tenths and read as whole numbers cut toward zero: 07d5 is 2005 and gives 200, ffdd
    // is -35 and gives -3. The server must be eight digits and the blood two, or all later fields
    // shift.
    return fmt::format(
        " 00000007 {} 07d5 ffdd 012c 0190 04 02 03 {} 00000063 0001 41 00000011 0000000100000002 0050 ",
        server, blood);
}

// The id and owner are one byte each. After them come 3 attackers, 4 defenders, the gas figures
// 100, 50, 10 and 20, 30 seconds owned, and a point in tenths that is read as (200, 10).
std::string karosMine(std::string_view id, std::string_view owner) {
    return fmt::format(" {} {} 03 04 00000064 00000032 0000000a 00000014 0000001e 07d5 0064 ", id, owner);
}

// The id and state take four bytes each, unlike a mine's. The full health, 0x100000000, does not
// fit in 32 bits, so a reader that narrows it would give 0. The y of ff97 is -105 and reads as
// -10.
std::string island(std::string_view id, std::string_view state) {
    return fmt::format(" {} {} 04 0000000100000000 0000000000000064 07d5 ff97 ", id, state);
}

// Role 7 of server 1, with power 256, level 80, title 3 and head 4010. The damage, 0x200000000,
// again needs more than 32 bits.
const std::string damageRecord = " 00000007 00000001 0000000000000100 0050 02 03 00000faa 0000000200000000 ";
/// No fighters and no actions, won.
const std::string fight = " ffff 0000 0000 01 ";

// The key is the server times ten thousand million plus the role, so 7 on server 2 gives
// 20,000,000,007. Negative ids must keep their sign: -2 times that factor, minus 1, gives
// -20,000,000,001.
TEST(RaidPlayerKeyTest, TakesBothIdsAsSigned) {
    EXPECT_EQ(raidPlayerKey(7, 2), 20'000'000'007);
    EXPECT_EQ(raidPlayerKey(-1, -2), -20'000'000'001);
}

class KarosTest : public RaidTest {
protected:
    KarosTest() {
        // The map ends at 4000 (0fa0) and has its bases at (10.5, 20) and (30, 40), which keep
        // their tenths. Mine 3 is sent twice with different owners, and role 7 comes from two
        // servers, so both the repeated id and the shared role number are covered.
        receiveHex(14816, "01 00000fa0 0069 00c8 012c 0190 0002" + karosMine("03", "01") +
                              karosMine("03", "02") + "0002" + carlosPlayer("00000001") +
                              carlosPlayer("00000002"));
    }
};

TEST_F(KarosTest, ReadsTheMap) {
    EXPECT_EQ(karos.getEndTime(), 4000);
    EXPECT_EQ(karos.getAPosition(), (Point{10.5f, 20}));
    EXPECT_EQ(karos.baseOf(RaidCamp::defenders), (Point{30, 40}));
    // The second record of mine 3 is dropped: one mine is left, and its owner below is 1, from the
    // first record.
    ASSERT_EQ(karos.mines().size(), 1u);
    const Vey_Carlos_Mine& mine = *karos.getMineBy(3);
    EXPECT_EQ(std::tie(mine.owner, mine.attackerNum, mine.defenderNum, mine.gas, mine.nowGas, mine.aGas,
                       mine.dGas, mine.ownSec, mine.pos),
              std::tuple(1, 3, 4, 100, 50, 10, 20, 30, Point{200, 10}));
    // Role 7 counts twice because the server is part of a player's key.
    ASSERT_EQ(karos.players().size(), 2u);
    const Vey_Carlos_Player& p = *karos.getPlayerBy(7, 2);
    EXPECT_EQ(std::tie(p.startPos, p.endPos, p.fly, p.type, p.targetID, p.blood, p.rebornSec, p.name,
                       p.startSec, p.power, p.level),
              std::tuple(Point{200, -3}, Point{30, 40}, 4, 2, 3, 100, 99, "A", 17, 0x100000002, 80));
}

TEST_F(KarosTest, UpdatesPassOverStrangersAndKeepTheLookMark) {
    // The detail is decoded here and applied by hand, not received as a push. It names a player of
    // server 9, whom the map doesn't have, and the known one of server 1 with blood 0a, which is
    // 10.
    const auto detail =
        decoded<CarlosMineDetailReply>(bytesOf(karosMine("03", "01") + "ff 0001" + carlosPlayer("00000009") +
                                               "0001" + carlosPlayer("00000001", "0a")));
    EXPECT_EQ(karos.applyMineDetail(detail), karos.getMineBy(3));
    EXPECT_EQ(karos.getPlayerBy(7, 1)->blood, 10);

    // Both lists begin with a stranger, player 7 of server 9 and mine 9, so skipping one must not
    // lose the known entry behind it. The lists of updates name just the known ones, and the
    // strangers are not added to the map.
    receiveHex(14828, "0002" + carlosPlayer("00000009") + carlosPlayer("00000002", "32") + "0002" +
                          karosMine("09", "01") + karosMine("03", "02"));
    EXPECT_THAT(karos.updatePlayers(), ElementsAre(raidPlayerKey(7, 2)));
    EXPECT_THAT(karos.updateMines(), ElementsAre(3));
    EXPECT_EQ(karos.getPlayerBy(7, 2)->blood, 50);
    EXPECT_EQ(karos.getMineBy(3)->owner, 2);
    // The mark has to outlast an update that rewrites the owner of the same mine.
    EXPECT_TRUE(karos.getMineBy(3)->lastLook);
    EXPECT_FALSE(karos.getPlayerBy(7, 9) || karos.getMineBy(9));

    // This push reports its players through a list of its own, warUpdatePlayers.
    receiveHex(14817, "0001" + carlosPlayer("00000001"));
    EXPECT_THAT(karos.warUpdatePlayers(), ElementsAre(raidPlayerKey(7, 1)));
}

TEST_F(KarosTest, TheOwnAircraftIsRebornAndOutlivesTheMap) {
    // The record sent carries nothing but the two ids. The own aircraft resolves to the map's
    // entry, the very same object, and its empty fields do not overwrite that entry: 99 seconds to
    // rebirth are still there below.
    receive(14821, Vey_Carlos_Player{{7, 2}});
    EXPECT_EQ(&karos.getMyPlayer(), karos.getPlayerBy(7, 2));
    // A refusal shows its text and leaves the rebirth time alone; the 01 further down sets it to
    // 0.
    EXPECT_EQ(toastOf(14846, "02"), getText("20000417"));
    EXPECT_EQ(karos.getMyPlayer().rebornSec, 99);
    receiveHex(14846, "01");
    EXPECT_EQ(karos.getMyPlayer().rebornSec, 0);

    karos.setLastLookKey(raidPlayerKey(7, 1));
    EXPECT_TRUE(karos.getLastLookPlayer());
    // A reply without players leaves the look key with nobody to find. The own camp must still be
    // known afterwards: type 2 reads as defenders.
    receive(CarlosWarBaseInfoReply{});
    EXPECT_FALSE(karos.getLastLookPlayer());
    EXPECT_EQ(karos.getMyType(), RaidCamp::defenders);
}

TEST_F(KarosTest, AReplayNeedsTheMainScene) {
    // Asking for a replay starts a wait. The answer must end it even when there is no main scene,
    // in which case no battle is started.
    karos.cs_carlos_replay(9);
    receiveHex(14832, "01" + fight);
    EXPECT_FALSE(isWaiting() || logged("battle of kind"));
    // A node with the main scene's tag is enough for the same answer to start the battle.
    addToScene(Tag::mainScene);
    EXPECT_EQ(toastOf(14832, "02"), getText("30000041"));
    receiveHex(14832, "01" + fight);
    EXPECT_TRUE(logged("battle of kind 7"));
}

TEST_F(KarosTest, ReadsRankingsAndReports) {
    // Head 0faa is 4010, level 0050 is 80 and the score is 100. Then come 5 wins, 4 defeats, 3
    // draws, rank 2, server 1 and aircraft 6; the differing numbers show up any swapped fields.
    const std::string row =
        " 00000007 0001 41 01 00000faa 03 0050 0000000000000064 00000005 00000004 00000003"
        " 00000002 00000001 06 ";
    // One row serves both as the own entry and as the single listed one, so this does not tell
    // which of the two comes first.
    const auto season = decoded<CarlosRankListReply>(bytesOf("01 02 000007ea 0000000c 0001" + row + row));
    const Vey_Carlos_RankData& r = season.own;
    EXPECT_EQ(std::tie(r.head, r.roleTitle, r.level, r.score, r.winCount, r.failCount, r.equailCount, r.rank,
                       r.serverID, r.planeType),
              std::tuple(4010u, 3, 80, 100, 5, 4, 3, 2, 1, 6));

    const auto end =
        decoded<CarlosWarEnd>(bytesOf("0102 0001 00000007 00000001 0050 000a 000b 000c 0001 41 02"));
    EXPECT_EQ(std::tie(end.ranks.at(0).get, end.ranks[0].score, end.ranks[0].kill), std::tuple(10, 11, 12));

    // One monster with 50 health left is followed by one fight with replay 9 and two names. The
    // second name, B, belongs to the defender.
    const auto report = decoded<CampRaidRoleDetailReply>(
        bytesOf("0001 00000faa 00000064 00000032 05 0001 01 0000000000000009 0001 41 0001 42"));
    EXPECT_EQ(report.monsters.at(0).nowHp, 50);
    EXPECT_EQ(std::tie(report.fights.at(0).replayUID, report.fights[0].defName), std::tuple(9u, "B"));
}

TEST_F(RaidTest, TheAircraftRisesToItsHighestLevel) {
    // Result 2 changes nothing. The first 0 raises the level from 4 to 5, and the second leaves it
    // there, since 5 is the highest. The dragon raid reads the same level, so the two share it.
    karos.setPlaneLevel(4);
    receive(CarlosPlaneUplevelResult{2});
    EXPECT_EQ(karos.getPlaneLevel(), 4);
    receive(CarlosPlaneUplevelResult{0});
    receive(CarlosPlaneUplevelResult{0});
    EXPECT_EQ(karos.getPlaneLevel(), 5);
    EXPECT_EQ(dragon.getPlaneLevel(), 5);
}

TEST_F(RaidTest, OneSpecialAircraftIsOnAtATime) {
    karos.setPlaneLevel(5);
    setServerTime(1000);
    // The time 03e9 is 1001, one second after the server's clock. Activating another aircraft is
    // then refused with a text and sends nothing, and of the three choices just aircraft 5 goes
    // out.
    receiveHex(14899, "02 02 000003e9");
    karos.activateSpecialPlane(9);
    EXPECT_EQ(toastText(), "同时只能激活一种飞机");
    for (const int aircraft : {5, 6, 7}) karos.choosePlane(aircraft);
    EXPECT_EQ(sentHex(), "3a06 05");

    // The time 03e8 is 1000, equal to the clock, so it no longer blocks. Activation goes out with
    // its eight-byte id and aircraft 7 can be chosen. The expected bytes leave out the earlier
    // request, as sentHex gives what was sent since it was last read.
    receiveHex(14899, "02 00 000003e8");
    karos.activateSpecialPlane(9);
    karos.choosePlane(7);
    EXPECT_EQ(sentHex(), "3a31 0000000000000009 | 3a06 07");
    // Answer 06 shows no text but must still end the wait.
    EXPECT_EQ(toastOf(14898, "06"), "");
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(toastOf(14898, "05"), "道具数量不足");
}

class DragonTest : public RaidTest {
protected:
    DragonTest() { receiveMap(); }

    // Kept apart from the constructor so that a test can receive the same map a second time.
    void receiveMap() {
        // Islands 2 and 6 start in states 1 and 4. After the player and the damage record come the
        // big boss's 300 seconds, attack 10 and damage 20.
        receiveHex(14866, "01 00000fa0 0002" + island("00000002", "00000001") +
                              island("00000006", "00000004") + "0001" + carlosPlayer("00000001") + "0001" +
                              damageRecord + "0000012c 000a 0014");
    }
};

TEST_F(DragonTest, ReadsTheMap) {
    // An island id is cut to its low byte: 0x102 finds island 2.
    const Vey_Dragon_island* i = dragon.getDragonIslandBy(0x102);
    ASSERT_TRUE(i);
    EXPECT_EQ(std::tie(i->islandLastState, i->natureType, i->maxHp, i->nowHp, i->pos),
              std::tuple(DragonIslandState::bossAlive, 4, 0x100000000, 100, Point{200, -10}));
    const Vey_Dragon_Role* r = dragon.getDragonRoleBy(7, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(std::tie(r->fightPower, r->level, r->isMale, r->title, r->head, r->damageScore),
              std::tuple(256, 80, true, 3, 4010, 0x200000000));
    EXPECT_EQ(std::tuple(dragon.getBigBossEndTimeLong(), dragon.getAttack(), dragon.getDamage()),
              std::tuple(300, 10, 20));

    // The key is kept, not a pointer, so after the map is received again it finds the player in
    // the new list.
    dragon.setLastLookKey(raidPlayerKey(7, 1));
    receiveMap();
    EXPECT_EQ(dragon.getLastLookPlayer(), &dragon.players().begin()->second);
}

TEST_F(DragonTest, IslandsFallAreActivatedAndOpenTheBigBoss) {
    EXPECT_FALSE(dragon.getCanClick(6));
    // Island 2 falls and the fight brings 100 (hex 64) of item 20007. The zero fields after it
    // must not add empty rewards.
    receiveHex(14873, "01" + fight + island("00000002", "00000002") +
                          "00000064 00000000 00000000 00000000 00000000 0000 0000 01");
    EXPECT_THAT(dragon.getFightArray(), ElementsAre(RewardTempleteValue{RewardKind::item, 20007, 100}));
    EXPECT_TRUE(dragon.getEndWar() && dragon.getCanClick(2));
    // A failed attack also clears the rewards of the fight before it.
    EXPECT_EQ(toastOf(14873, "03"), "异常");
    EXPECT_TRUE(dragon.getFightArray().empty());

    EXPECT_EQ(toastOf(14875, "05"), "其它岛屿还有boss存活");
    // Activation moves island 2 from state 2 to 3, after which it can't be clicked any more.
    EXPECT_EQ(toastOf(14875, "01" + island("00000002", "00000003")), "激活成功");
    EXPECT_EQ(dragon.getDragonIslandBy(2)->islandLastState, DragonIslandState::bossDefeated);
    EXPECT_FALSE(dragon.getCanClick(2));

    // Player 9 and island 5 are not on the map and stay out of the lists of updates. Island 6
    // becomes clickable in state 6, and getCanClick also answers true for the unlisted island 5.
    // The big boss's time 0457 is 1111.
    receiveHex(14895, "0001" + carlosPlayer("00000009") + "0002" + island("00000005", "00000001") +
                          island("00000006", "00000006") + "00000457 0001 0002");
    EXPECT_TRUE(dragon.updatePlayers().empty());
    EXPECT_THAT(dragon.updateIslands(), ElementsAre(6));
    EXPECT_TRUE(dragon.getCanClick(6) && dragon.getCanClick(5));
    EXPECT_EQ(dragon.getBigBossEndTime(), 1111);

    // Blood 0 is a real value and must be stored, not taken for a field left out. The attack and
    // damage follow as 3 and 4.
    receiveHex(14867, "0001" + carlosPlayer("00000001", "00") + "0003 0004");
    EXPECT_EQ(std::tuple(dragon.getPlayerBy(7, 1)->blood, dragon.getDamage()), std::tuple(0, 4));
}

TEST_F(DragonTest, BoxesIgnoreSurplusAndMissingCostsAndFlags) {
    // Two texts arrive with one cost (hex 32, 50) and three flags. The texts set the number of
    // boxes: the second box gets cost 0, and the third flag is ignored.
    receiveHex(14864, "0003 0000000a 00000002 01 0004 05 0002 0001 41 0001 42 0001 00000032 0003 00 01 01");
    ASSERT_EQ(dragon.getRewardArray().size(), 2u);
    const auto box = [&](size_t i) {
        const Vey_DragonReward& b = dragon.getRewardArray()[i];
        return std::tuple(b.text, b.rank, b.cost, b.isOpen);
    };
    EXPECT_EQ(box(0), std::tuple("A", 5, 50, false));
    EXPECT_EQ(box(1), std::tuple("B", 5, 0, true));

    // Here one text comes with two costs, of which the first, 7, is used. No flags are sent, and
    // the box then reads as open.
    receiveHex(14888, "01 03 0001 0001 43 0002 00000007 00000008 0001" + damageRecord);
    ASSERT_EQ(dragon.getRewardArray().size(), 1u);
    EXPECT_EQ(box(0), std::tuple("C", 3, 7, true));
    EXPECT_TRUE(dragon.isShowReward() && dragon.getDragonRoleBy(7, 1));

    // A push without a victory clears the boxes and the damage list together.
    receiveHex(14888, "00");
    EXPECT_FALSE(dragon.isShowReward() || dragon.getDragonRoleBy(7, 1));
}

class GalacticaTest : public RaidTest {
protected:
    GalacticaTest() {
        // The second line is ship 3: it heads for 2, holds up to 5, is worth 500 and has attacker
        // 7 and, in the last of its four lists, role 8. The third is player 7 of server 2. The
        // fourth is home 2 with ship 9, then 10 gas for the attackers and 20 for the defenders.
        receiveHex(
            15519,
            "01 00000fa0 0069 00c8 012c 0190"
            " 0001 03 02 05 0069 ff97 0001 00000007 0002 0000 000001f4 00000011 0000 0001 00000008 0001"
            " 0001 00000007 0002 04 01 64 03 00000063 0001 41 0000000000000100 0050 000f 0019 00000012"
            " 0001 02 01 0001 09 0064 00c8 0000000a 00000014");
    }
};

TEST_F(GalacticaTest, ReadsTheMapAndItsUpdates) {
    EXPECT_EQ(galactica.getDRebornPoint(), (Point{30, 40}));
    EXPECT_EQ(galactica.getDefinederGas(), 20);
    ASSERT_TRUE(galactica.getResByResID(3) && galactica.getPlayerByKey(raidPlayerKey(7, 2)));
    const Vey_GalacticaRes& ship = *galactica.getResByResID(3);
    const Vey_Galactica_Player& p = *galactica.getPlayerByKey(raidPlayerKey(7, 2));
    // These tuples hold references, so the same names show the new values after the update below.
    // That works because an update changes the map's entries in place; replacing them would leave
    // the references dangling.
    const auto shipFacts = std::tie(ship.moveTarget, ship.maxNum, ship.pos, ship.value, ship.startSec);
    const auto playerFacts =
        std::tie(p.fly, p.type, p.blood, p.targetID, p.rebornSec, p.level, p.startPos, p.startSec);
    EXPECT_EQ(shipFacts, std::tuple(2, 5, Point{10.5f, -10.5f}, 500, 17));
    EXPECT_EQ(ship.attackers.at(0).key(), p.key());
    EXPECT_EQ(ship.defendersW.at(0).roleID, 8);
    EXPECT_EQ(playerFacts, std::tuple(4, 1, 100, 3, 99, 80, Point{1.5f, 2.5f}, 18));

    // The update carries target, blood, place and times, but not the aircraft, level, ship size or
    // value, which must stay as the map gave them. Hex 32 is blood 50, and 001e 0028 is the point
    // (3, 4).
    receiveHex(
        15528,
        "0002 00000007 0009 01 01 0000 0000 00000000 00000000 00000007 0002 05 32 000a 0014 00000021 00000022"
        " 0001 03 04 001e 0028 0000 0001 00000008 0001 00000023 0000 0000");
    EXPECT_EQ(playerFacts, std::tuple(4, 1, 50, 5, 33, 80, Point{1, 2}, 34));
    EXPECT_EQ(shipFacts, std::tuple(4, 5, Point{3, 4}, 500, 35));
    EXPECT_TRUE(ship.attackers.empty() && ship.defenders.size() == 1 && ship.defendersW.empty());
    // The list of updates does hold the stranger of server 9, unlike the Karos one, but the map
    // gains no player.
    EXPECT_EQ(galactica.getUpdatePlayer().size(), 2u);
    EXPECT_EQ(galactica.getMapPlayer().size(), 1u);

    receiveHex(15516, "0000001e 00000028");
    EXPECT_EQ(galactica.getAttackerGas(), 30);
    // Without a war the end time goes back to 0 as well.
    receiveHex(15519, "02");
    EXPECT_EQ(std::tuple(galactica.getIsInWar(), galactica.getIsHasShow(), galactica.getEndTime()),
              std::tuple(false, false, 0));
}

TEST_F(GalacticaTest, AHomeTakesAnyNumberOfShipsAndUnknownHomesAreSkipped) {
    EXPECT_THAT(galactica.getResHomeByTarget(2)->mineIDs, ElementsAre(9));
    // Home 99 (hex 63) is unknown, but its one ship still has to be read past to reach home 2,
    // which gets twelve.
    receiveHex(15526, "0002 63 0001 01 02 000c 0102030405060708090a0b0c");
    EXPECT_EQ(galactica.getResHomeByTarget(2)->mineIDs.size(), 12u);
    EXPECT_EQ(galactica.getHomes().size(), 1u);
}

TEST_F(GalacticaTest, RebirthNeedsTheOwnAircraft) {
    // Before the own aircraft is known, a rebirth has nothing to act on and must do no harm.
    receiveHex(15546, "01");
    EXPECT_FALSE(galactica.getSelfPlayer());
    // The record has zeros after its ids, yet the map's entry, with 99 seconds to rebirth, is the
    // one found.
    receiveHex(15521, "00000007 0002 00 00 0000 0000 00000000 00000000");
    ASSERT_TRUE(galactica.getSelfPlayer());
    EXPECT_EQ(galactica.getSelfPlayer()->rebornSec, 99);
    receiveHex(15546, "01");
    EXPECT_EQ(galactica.getSelfPlayer()->rebornSec, 0);
    EXPECT_EQ(galactica.getMyType(), RaidCamp::attackers);
}

TEST_F(GalacticaTest, MovesAndAttacksAreAnswered) {
    EXPECT_EQ(toastOf(15523, "01"), "");
    EXPECT_EQ(toastOf(15523, "02"), getText("50000108"));
    EXPECT_EQ(toastOf(15550, "01"), "");
    EXPECT_EQ(toastOf(15550, "00"), "没有空位，或者您不在公共点");
    // A refusal without a reason has its own text, not the sign windows' "no purchases left".
    EXPECT_EQ(toastOf(15525, "00"), getText("20000410"));
    EXPECT_NE(getText("20000410"), getText("20000411"));
    EXPECT_EQ(toastOf(15525, "03"), getText("20000414"));
    receiveHex(15525, "02" + fight);
    EXPECT_TRUE(logged("battle of kind 16"));
}

class TwinsTest : public RaidTest {
protected:
    TwinsTest() { receiveMap(); }

    // The display number 03e9 is 1001 and the speed 0019 is 2.5. Blood comes in two forms: 100 and
    // 50 as full and current amounts, and a separate last byte, hex 33, which is 51.
    static std::string boss(std::string_view id) {
        return fmt::format(
            " {} 01 02 01 03e9 0019 00000011 0000000000000064 0000000000000032 0069 00c8"
            " 0001 00000007 0002 33 ",
            id);
    }

    void receiveMap() {
        receiveHex(15419, "01 02 00000fa0 0069 00c8 0001 01 000a 0014 0002" + boss("05") + boss("06") +
                              "0001 00000007 0002 04 64 05 03 00000012 0000000000000100 0000000000000200"
                              " 001e 0028 0001 41");
    }

    // Fields not named here keep their defaults, so an update also resets the bosses' blood, place
    // and occupants. Tests that use it should look at the state alone.
    void updateBigBosses(TwinsBossState first, TwinsBossState second) {
        receive(TwinsUpdate{.bosses = {{.mineID = 5, .state = first}, {.mineID = 6, .state = second}}});
    }
};

TEST_F(TwinsTest, ReadsTheMapAndItsUpdates) {
    // This push tells which player is the own one; until then getMyPlayer has no one to give. Its
    // last field, 03ea, is the special id 1002.
    receiveHex(15421, "00000007 0002 00 00 0000 0000 00000000 0000000000000000 03ea");
    EXPECT_EQ(twins.getMySpecialID(), 1002);
    ASSERT_TRUE(twins.getMyPlayer() && twins.getMineBy(5) && twins.getHomeBy(1));
    EXPECT_EQ(twins.getHomeBy(1)->pos, (Point{1, 2}));
    const Vey_Twins_Player& p = *twins.getMyPlayer();
    const Vey_Twins_Mine& b = *twins.getMineBy(5);
    const auto playerFacts =
        std::tie(p.fly, p.blood, p.mineID, p.attr, p.startSec, p.fightPower, p.score, p.pos);
    const auto bossFacts = std::tie(b.moveTarget, b.attr, b.state, b.display, b.speed, b.startSec, b.maxBlood,
                                    b.nowBlood, b.pos, b.blood);
    EXPECT_EQ(playerFacts, std::tuple(4, 100, 5, 3, 18, 256, 512, Point{3, 4}));
    EXPECT_EQ(bossFacts,
              std::tuple(1, 2, TwinsBossState::alive, 1001, 2.5f, 17, 100, 50, Point{10.5f, 20}, 51));
    EXPECT_EQ(b.occupants.at(0).key(), p.key());

    // The player moves to boss 6 with blood 50 and score 768 (hex 300). Boss 5 is destroyed and
    // its occupants are emptied, while its attribute, display, speed and full blood are not sent
    // and stay. The tuples above are references and show this directly.
    receiveHex(15428,
               "0001 00000007 0002 06 32 000a 0014 00000021 0000000000000300"
               " 0001 05 03 02 07 00000022 0000000000000009 001e 0028 0000");
    EXPECT_EQ(playerFacts, std::tuple(4, 50, 6, 3, 33, 256, 768, Point{1, 2}));
    EXPECT_EQ(bossFacts, std::tuple(3, 2, TwinsBossState::destroyed, 1001, 2.5f, 34, 100, 9, Point{3, 4}, 7));
    EXPECT_TRUE(b.occupants.empty());
}

TEST_F(TwinsTest, TheInvincibilityIsStampedWhenBothBigBossesReachIt) {
    using enum TwinsBossState;
    setServerTime(1000);
    updateBigBosses(invincible, alive);
    // One invincible boss is not enough for a stamp.
    EXPECT_EQ(twins.getTimeStampWudi(), 0u);
    updateBigBosses(invincible, invincible);
    // The clock moves on while both are still invincible. The stamp must stay at 1000, when the
    // second boss joined; it goes back to 0 as soon as one of them leaves the state.
    setServerTime(1005);
    updateBigBosses(invincible, invincible);
    EXPECT_EQ(twins.getTimeStampWudi(), 1000u);
    updateBigBosses(alive, invincible);
    EXPECT_EQ(twins.getTimeStampWudi(), 0u);
}

TEST_F(TwinsTest, OnlyANewWarForgetsWhatTheMapShowed) {
    twins.setShownState(5, TwinsBossState::destroyed);
    // The same war's map sent again must not make the windows show the destruction a second time.
    receiveMap();
    EXPECT_EQ(twins.shownState(5), TwinsBossState::destroyed);

    // The bare 00 counts as one faulty reply but still ends the war and empties the map. The end
    // time of 4000 stays, and the shown states are forgotten by the time the next map has come.
    receiveHex(15419, "00");
    EXPECT_EQ(takeReplyFaults().size(), 1u);
    EXPECT_TRUE(!twins.getIsInWar() && twins.bosses().empty() && twins.players().empty());
    EXPECT_EQ(twins.getEndTime(), 4000);
    receiveMap();
    EXPECT_EQ(twins.shownState(5), TwinsBossState::none);
}

TEST_F(TwinsTest, OnlyAVictoryLeavesABox) {
    receiveHex(15444, "01 03 0001 00000007 00000002 0050 0001 41 0000000000000200 01");
    ASSERT_TRUE(twins.isShowReward());
    EXPECT_EQ(std::tie(twins.getRewardArray()[0].id, twins.getRewardArray()[0].level), std::tuple(1, 3));
    EXPECT_EQ(twins.ranks().at(0).score, 512);
    // The array is handed out by reference, so this marks the real box, and a box with status 1 is
    // no longer offered.
    twins.getRewardArray()[0].status = 1;
    EXPECT_FALSE(twins.isShowReward());

    receiveHex(15444, "00");
    EXPECT_TRUE(twins.getRewardArray().empty() && twins.ranks().empty());
}

TEST_F(TwinsTest, AWarLostOnTimeEndsAtOnceAndAWonOneAfterItsLastBlows) {
    // The clock stands before the map's end time of 4000, so the pushes alone end the war.
    setServerTime(3000);
    auto* main = scene()->addChild(make<BareMainScene>(), 0, Tag::mainScene);
    // Each round needs a running war and an entered main layer before the push arrives; the short
    // runs let the layer enter and then react.
    const auto endWith = [&](const std::string& push) {
        receiveMap();
        main->replaceSubLayer(make<Vey_LayerTwinsMain>(), true);
        runSeconds(0.1f);
        receiveHex(15444, push);
        runSeconds(0.1f);
    };
    endWith("00");
    EXPECT_TRUE(dynamic_cast<Vey_LayerDragonTimeOut*>(main->getSubLayer()));

    // After a victory the map is still up 0.1 seconds later, and two more seconds bring the reward
    // window.
    endWith("01 03 0000");
    EXPECT_TRUE(dynamic_cast<Vey_LayerTwinsMain*>(main->getSubLayer()));
    runSeconds(2);
    EXPECT_TRUE(dynamic_cast<Vey_LayerTwinsReward*>(main->getSubLayer()));
}

// From the sign-up window no aircraft of a war is known: the own row is found by role, as the rank is.
TEST_F(TwinsTest, TheBoxMarksTheRowWhoseRankItShows) {
    // Just the role id is known here, as no push has named the own aircraft. Role 8 is listed
    // first, so the own row, A, is second and its rank is 2.
    RoleInfoReply role;
    role.uid = 7;
    receive(role);
    receiveHex(15444,
               "01 03 0002 00000008 00000002 0050 0001 42 0000000000000300 01"
               " 00000007 00000002 0050 0001 41 0000000000000200 01");
    auto box = make<Vey_LayerTwinsReward>(Vey_LayerTwinsReward::fromSignUp);
    box->setData(twins.getRewardArray());
    scene()->addChild(box);
    runFrames(2);
    // For a text that occurs twice, emplace keeps the colour of the first label found.
    std::map<std::string, Color> names;
    // A std::function, because the walk calls itself by name.
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node))
            names.emplace(label->getText(), label->getColor());
        for (const Ref<Node>& child : node.getChildren()) walk(*child);
    };
    walk(*box);
    EXPECT_TRUE(names.contains("2"));
    ASSERT_TRUE(names.contains("A") && names.contains("B"));
    EXPECT_NE(names["A"], names["B"]);
}

TEST_F(TwinsTest, ABigBossOutOfItsInvincibilityStopsGlowingAndLetsThePlayerInAgain) {
    using enum TwinsBossState;
    auto point = make<Vey_NodeTwinsSmallBoss>(5, Vey_NodeTwinsSmallBoss::big);
    scene()->addChild(point);
    point->setData();
    // The boss's animation hangs on one of the point's children, so the first child with timelines
    // is taken.
    Timelines* found = nullptr;
    for (const Ref<Node>& child : point->getChildren())
        if (!found) found = Timelines::of(child.get());
    ASSERT_TRUE(found);
    Timelines& timelines = *found;

    updateBigBosses(invincible, alive);
    point->updateRes();
    EXPECT_EQ(timelines.getRunningName(), "wudi");
    // Set by hand, to show that leaving the invincibility clears it and not merely that it was
    // never set.
    twins.getMineBy(5)->lastLook = true;

    updateBigBosses(alive, alive);
    point->updateRes();
    EXPECT_NE(timelines.getRunningName(), "wudi");
    EXPECT_FALSE(twins.getMineBy(5)->lastLook);
    // The change back takes a moment, after which the default timeline is running.
    runSeconds(1);
    EXPECT_EQ(timelines.getRunningName(), "Untitled Timeline");
}

}  // namespace
