/*
 * Checks the homestead from both ends of the connection: the bytes of its requests, and what each
 * reply does to the player's own field and the one being visited. One interface object holds both
 * fields, the log and the recipes, and replies are sorted to the right field by role id and
 * machine number. Replies in hex pin down the layout; those built from structs serve where only
 * the effect counts. Growth and energy are judged against a server clock fixed at 1000.
 */
#include "Common/GameApplication.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/items/data/ItemManager.h"
#include "Game/login/data/Zan_PushMessageMananger.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/data/Markup.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::AllOf, testing::HasSubstr, testing::IsEmpty, testing::Not;

constexpr uint32_t now = 1000;
constexpr uint32_t friendID = 7;
// 24101 is 0x5E25, the form in which it appears in the hex replies.
constexpr uint16_t seed = 24101;

class HomeSteadTest : public GameTest {
protected:
    // The role and monster managers are created before the monster list arrives, so that monsters
    // 1 and 2 are known when a homestead names one as its pet.
    HomeSteadTest() {
        setServerTime(now);
        Zan_RoleData::getInstance();
        Zan_GerManager::getInstance();
        receive(GerNewList{{{1, 4010, 0, 1}, {2, 5010, 0, 1}}});
    }

    void receiveOwn(std::vector<Vey_HomeSteadMachine> machines, Vey_HomeSteadInformation information = {}) {
        HomeSteadInfoReply reply;
        reply.information = std::move(information);
        reply.machines = std::move(machines);
        receive(reply);
    }

    // The visit has to be asked for first, as a reply is matched with the friend being visited.
    void visitFriend() {
        homeland->goFriendStead(friendID);
        HomeSteadFriendInfoReply reply{Vey_HomeSteadFriendData(friendID)};
        reply.machines = {{.number = 2}};
        receive(reply);
    }

    static bool works(uint64_t gerID) { return Zan_GerManager::getInstance()->checkGerInHomeLand(gerID); }

    Vey_HomeLandInterface* homeland = findEntrance<Vey_HomeLandInterface>();
    // Both references point into the interface, so they must be declared after it. They show each
    // later reply without being fetched again.
    Vey_HomeSteadData& own = homeland->getSelfHomeStead();
    Vey_HomeSteadData& visited = homeland->getFriendHomeStead();
};

// Each message begins with its number in two bytes, and sentHex() lists those sent since it was
// last read. Machine numbers take one byte, role ids four, and the monster of a change eight.
TEST_F(HomeSteadTest, RequestsHaveTheServersLayout) {
    homeland->onLoadingScene();
    homeland->cs_homestead_get_friend_info(7);
    homeland->cs_homestead_get_friend_log(8);
    homeland->cs_homestead_compose_list();
    EXPECT_EQ(sentHex(), "4EED | 4F02 | 4EEF 00000007 | 4F04 00000008 | 4F0B");
    homeland->cs_homestead_unlock_machine(1);
    homeland->cs_homestead_uproot_seed(2);
    homeland->cs_homestead_harvest(3);
    homeland->cs_homestead_seeding(4, 0x0506);
    EXPECT_EQ(sentHex(), "4EF1 01 | 4EF3 02 | 4EF5 03 | 4EF7 04 0506");
    homeland->cs_homestead_change_ger(9);
    homeland->cs_homestead_mating(7);
    homeland->cs_homestead_addenergy(7, 2);
    EXPECT_EQ(sentHex(), "4EFA 0000000000000009 | 4EFC 00000007 | 4EFF 00000007 02");
    EXPECT_FALSE(isWaiting());
    // Composing makes the player wait for its reply; the requests before it do not.
    homeland->cs_homestead_compose(0x0102, 3);
    EXPECT_EQ(sentHex(), "4F09 0102 0003");
    EXPECT_TRUE(isWaiting());
}

TEST_F(HomeSteadTest, TheOwnHomesteadIsReadAndKeptCurrent) {
    // A string is a 16-bit length and its bytes, and 0x0FAA is monster 4010. The fifteen bytes
    // after the machine's number and seed are not in the struct's order of use: start time comes
    // last, behind energy and product times.
    receiveHex(20206,
               "0001 41 02 03 00000004 05 0FAA 0000000000000001 0006 0007 00000008"
               "0001 03 0009 0000000A 0000000B 0000000C 0000000D 0E 0000000F");
    const Vey_HomeSteadInformation& info = own.information;
    EXPECT_EQ(
        std::tuple(info.roleName, info.energyTimes, info.matingTimes, info.matingCoolSecond, info.matingAdd),
        std::tuple("A", 2, 3, 4u, 5));
    EXPECT_EQ(
        std::tuple(info.monsterTypeId, info.monsterQuality, info.monsterLevel, info.lastTimeRefreshMating),
        std::tuple(4010, 6, 7, 8u));
    const Vey_HomeSteadMachine m = own.machines.at(0);
    EXPECT_EQ(std::tuple(m.number, m.seedItemID, m.endSecond, m.harvest), std::tuple(3, 9, 10u, 11u));
    EXPECT_EQ(std::tuple(m.addEnergy, m.addEnergyStopTime, m.productTimes, m.startSecond),
              std::tuple(12u, 13u, 14, 15u));
    EXPECT_EQ(homeland->getLastTime(), now);

    receive(HomeSteadUnlockMachineReply{{.number = 4}});
    receive(HomeSteadUpdateMachine{{.number = 4, .harvest = 50}});
    // An update for a machine that is not held is dropped and not added, so the highest number
    // stays 4.
    receive(HomeSteadUpdateMachine{{.number = 200}});
    EXPECT_EQ(own.getMaxMunberUnlocked(), 4);
    EXPECT_EQ(own.queryHomeSteadMachineByNumber(4)->harvest, 50u);
}

// A friend's field leads with his role id; his book with the id and a count; a harvest ends with one typed
// reward. Written out by hand, not by the encoder that shares the field lists.
TEST_F(HomeSteadTest, AFriendsFieldHisBookAndAHarvestReadAsTheServerWritesThem) {
    homeland->goFriendStead(friendID);
    receiveHex(20208,
               "00000007 0002 4142 01 00 00000003 04 0FAA 0000000000000000 000C 0028 00000000"
               "0002 01 5E25 00000064 000000C8 00000005 00000006 00 00000010"
               "     06 0000 00000000 00000000 00000000 00000000 00 00000000");
    EXPECT_EQ(
        std::tuple(visited.getRoleID(), visited.information.roleName, visited.information.matingCoolSecond),
        std::tuple(friendID, "AB", 3u));
    EXPECT_EQ(std::tuple(visited.information.monsterTypeId, visited.information.monsterQuality,
                         visited.information.monsterLevel),
              std::tuple(4010, 12, 40));
    ASSERT_EQ(visited.machines.size(), 2u);
    const Vey_HomeSteadMachine& first = visited.machines[0];
    EXPECT_EQ(std::tuple(first.number, first.seedItemID, first.endSecond, first.harvest, first.addEnergy,
                         first.addEnergyStopTime, first.startSecond),
              std::tuple(1, seed, 100u, 200u, 5u, 6u, 16u));
    // This is the highest machine number, 6, and not the count of machines, 2.
    EXPECT_EQ(visited.getMaxMunberUnlocked(), 6);

    // The record reads: name "C", type 2 for mating, machine 0, monster "CD", product 5 and time
    // 0x40, which is 64.
    const auto book =
        decoded<HomeSteadFriendLogReply>(bytesOf("00000007 0001 0001 43 02 00 0002 4344 05 00000040"));
    EXPECT_EQ(book.roleID, friendID);
    ASSERT_EQ(book.logs.size(), 1u);
    EXPECT_EQ(std::tuple(book.logs[0].roleName, book.logs[0].type, book.logs[0].monsterName,
                         book.logs[0].addProduct, book.logs[0].trigerTime),
              std::tuple("C", Vey_HomeSteadLog::Type::mating, "CD", 5, 64u));

    // After the emptied machine 1 come the reward's type, 1, and its amount, 0x2710. Type 1 is
    // turned into value 20007, and the amount is 10000.
    const auto harvest = decoded<HomeSteadHarvestReply>(
        bytesOf("01 0000 00000000 00000000 00000000 00000000 00 00000000 01 00002710"));
    const auto reward = harvest.reward.readRewardTemplateValue();
    ASSERT_TRUE(reward);
    EXPECT_EQ(std::pair(reward->valueID, reward->number), std::pair(uint16_t{20007}, uint32_t{10000}));
}

TEST_F(HomeSteadTest, AMachinesStateFollowsTheServerAndTheClock) {
    // The arguments are the seed, the end of growth, the harvest and the end of added energy.
    // Without a seed the machine is empty whatever the rest says. Ripe needs an end of 0 and a
    // harvest above 0 from the server; a clock that has merely reached the end stops the growth
    // and no more.
    const auto states = [](uint16_t seedID, uint32_t end, uint32_t harvest, uint32_t stop) {
        const Vey_HomeSteadMachine m{1, seedID, end, harvest, 0, stop};
        return std::string(m.canSeeding() ? "empty " : "") + (m.isGrowning() ? "growing " : "") +
               (m.isBusy() ? "busy " : "") + (m.canAddEnergy() ? "open " : "") +
               (m.isMature() ? "ripe " : "");
    };
    EXPECT_EQ(states(0, now + 9, 5, 0), "empty ");
    EXPECT_EQ(states(seed, now + 9, 5, now - 1), "growing open ");
    // At the very second the energy stops, the machine is neither busy nor open to more.
    EXPECT_EQ(states(seed, now + 9, 5, now), "growing ");
    EXPECT_EQ(states(seed, now + 9, 5, now + 1), "growing busy ");
    EXPECT_EQ(states(seed, now, 5, 0), "");
    EXPECT_EQ(states(seed, 0, 5, now + 1), "ripe ");
    EXPECT_EQ(states(seed, 0, 0, 0), "");
}

// The mark moves with the pet: changing it must free the monster before, and id 0 leaves no pet at
// all.
TEST_F(HomeSteadTest, OnlyThePetIsMarkedAsWorking) {
    receiveOwn({}, {.monsterTypeId = 4010, .monsterUID = 1});
    EXPECT_TRUE(works(1));
    receive(HomeSteadChangeGerReply{2});
    EXPECT_FALSE(works(1));
    EXPECT_TRUE(works(2));
    EXPECT_EQ(homeland->getConfigure().getMonsterAddPersentByUID(2), 15);
    receive(HomeSteadChangeGerReply{0});
    EXPECT_FALSE(works(2));
    EXPECT_FALSE(own.hasMonster());
}

TEST_F(HomeSteadTest, AVisitTakesOneReply) {
    const Node* commandBar = scene()->addChild(make<Node>(), 0, Tag::commandBar);
    homeland->goFriendStead(friendID);
    EXPECT_TRUE(isWaiting());
    // The bar goes with the field's coming, so that a visit whose reply never comes leaves it.
    EXPECT_TRUE(commandBar->isVisible());
    visitFriend();
    EXPECT_FALSE(isWaiting());
    EXPECT_FALSE(commandBar->isVisible());
    // The visit has had its reply, so a field of role 99 must not replace the friend's.
    receive(HomeSteadFriendInfoReply{Vey_HomeSteadFriendData(99)});
    EXPECT_EQ(visited.getRoleID(), friendID);
    EXPECT_FALSE(visited.isOwenData());
    EXPECT_TRUE(own.isOwenData());
}

TEST_F(HomeSteadTest, EnergyAndMatingReachTheRightHomestead) {
    receiveOwn({{.number = 2}}, {.energyTimes = 9});
    visitFriend();
    // 0x63 is role 99, who is not being visited, so the whole reply is ignored and the 9 energy
    // times stay.
    receiveHex(20224, "00000063 02 01 00000005 00000006 0000");
    EXPECT_EQ(own.information.energyTimes, 9);
    // For role 7 the reply is split: the 8 times left belong to the player, while energy 5 until
    // second 6 goes to the friend's machine 2.
    receiveHex(20224, "00000007 02 08 00000005 00000006 0001 01 00000064");
    EXPECT_EQ(own.information.energyTimes, 8);
    EXPECT_EQ(std::pair(visited.machines[0].addEnergy, visited.machines[0].addEnergyStopTime),
              std::pair(5u, 6u));
    // News of what someone did on the own field carries a log record inside. Here the stop time 3
    // comes before the energy 4, the reverse of the reply above.
    receiveHex(20225, "02 0001 41 01 02 0000 05 00000001 00000003 00000004");
    EXPECT_EQ(std::pair(own.machines[0].addEnergy, own.machines[0].addEnergyStopTime), std::pair(4u, 3u));

    // Mating follows the same split: 2 times left go to the player and an add of 0x0A to the
    // friend. The news after it brings the own add, 0x14, and the second log record.
    receiveHex(20221, "02 0001 01 00000064 00000007 00000400 0A");
    receiveHex(20222, "0001 41 02 00 0001 42 05 00000001 00000003 14");
    EXPECT_EQ(
        std::tuple(own.information.matingTimes, own.information.matingAdd, visited.information.matingAdd),
        std::tuple(2, 20, 10));
    EXPECT_TRUE(own.information.getCanMating());
    EXPECT_FALSE(visited.information.getCanMating());
    EXPECT_EQ(homeland->getLogs().size(), 2u);
}

TEST_F(HomeSteadTest, TheRecordBookKeepsTheNewestNineteenAndNamesAreNoMarkup) {
    engine::setTimeZone(3600);
    const std::string hostile = "<prop ffff0000-99>/n%s";
    HomeSteadLogReply reply;
    // Twenty records come with the oldest first, and the first is dropped to keep nineteen. The
    // front is then the one for machine 2, and its time of 61 seconds reads 01:01:01 in a zone one
    // hour ahead.
    for (uint8_t i = 1; i <= 20; ++i)
        reply.value.push_back({hostile, Vey_HomeSteadLog::Type::addEnergy, i, "", 5, 61});
    receive(reply);
    ASSERT_EQ(homeland->getLogs().size(), 19u);

    Vey_HomeSteadLog log = homeland->getLogs().front();
    EXPECT_THAT(log.getRichText(), AllOf(HasSubstr("1970-01-01 01:01:01"), HasSubstr("为您的2号机器"),
                                         HasSubstr(escapeMarkup(hostile)), Not(HasSubstr(hostile))));
    log.type = Vey_HomeSteadLog::Type::mating;
    log.target = log.monsterName = hostile;
    EXPECT_THAT(log.getRichText(), AllOf(HasSubstr("交配"), HasSubstr("5%"), Not(HasSubstr(hostile))));
    // A type outside the known ones gives no text at all.
    log.type = Vey_HomeSteadLog::Type{3};
    EXPECT_EQ(log.getRichText(), "");
}

TEST_F(HomeSteadTest, AnyRecipeOfAnItemMayBeMetHoweverLongTheList) {
    ItemManager::getInstance();
    receive(ItemNew{{{{.itemUID = 1, .itemID = seed, .itemNumber = 3}}}});
    // The list is longer than a one-byte count could tell. With 3 seeds in the bag, 299 recipes
    // asking for 4 fail and the last one, lowered to 3, succeeds, so canCompose() has to look past
    // the first match. getComposeDataByTypeID() still returns that first one.
    HomeSteadComposeListReply reply{std::vector<Vey_HomeSteadComposeData>(300, {seed, 4, 1, 1})};
    receive(reply);
    EXPECT_FALSE(homeland->canCompose(seed));
    reply.value.back().needNum = 3;
    receive(reply);
    EXPECT_TRUE(homeland->canCompose(seed));
    EXPECT_EQ(homeland->getComposeDataByTypeID(seed)->needNum, 4);
    EXPECT_FALSE(homeland->canCompose(seed + 1));
}

TEST_F(HomeSteadTest, TheGoldFactoryOpensAtItsLevel) {
    receive(RoleInfoReply{{.level = 24}});
    homeland->onGoldFactoryEntryClicked(nullptr);
    EXPECT_EQ(toastText(), "25级开启");
    EXPECT_THAT(sentIds(), Not(testing::Contains(HomeSteadGetInfo::id)));
    receive(RoleInfoReply{{.level = 25}});
    homeland->onGoldFactoryEntryClicked(nullptr);
    EXPECT_THAT(sentIds(), testing::Contains(HomeSteadGetInfo::id));
}

// The results fit a table of 28 texts entered by the remainder: 30 reads like 2, while 28 and 29
// read like the empty 0 and 1.
TEST_F(HomeSteadTest, ErrorCodesWrapAround) {
    for (uint8_t code = 2; code < 28; ++code) EXPECT_THAT(getHomeSteadError(code), Not(IsEmpty()));
    for (const uint8_t code : {0, 1, 28, 29}) EXPECT_EQ(getHomeSteadError(code), "");
    EXPECT_EQ(getHomeSteadError(30), "家园尚未开启");
}

TEST_F(HomeSteadTest, TheFirstGrowingMachineByNumberIsAnnounced) {
    // Machine 1 is already ripe and is passed over. Machine 2 is announced with its 900 seconds,
    // although 3 comes earlier in the list and ends sooner, because the lower number decides.
    receiveOwn({{3, seed, now + 50}, {1, seed, 0, 5}, {2, seed, now + 900}});
    GameApplication::setGameInitOver(true);
    Zan_PushMessageMananger::getInstance()->onPushMessage();
    // The flag is set back so that it does not stay on after this test.
    GameApplication::setGameInitOver(false);
    EXPECT_THAT(bridge().calls,
                testing::Contains(AllOf(HasSubstr("machinecancollect"), HasSubstr(", 900,"))));
}

}  // namespace
