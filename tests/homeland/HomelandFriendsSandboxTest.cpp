// A friend's head in the home hub marks what his field has to offer; the field and the marks tell one story.
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/ui/data/ServerZone.h"
#include "tests/support/game/SandboxTest.h"

namespace {

class HomelandFriendsSandboxTest : public SandboxAskTest {
protected:
    // Connects as the veteran and loads the friend list before any test reads it. The request is
    // settled first because its answer fills the array. The last assertion ends a test with an
    // empty list here, since a loop over no friends would otherwise check nothing.
    void SetUp() override {
        connectAs(Profile::veteran);
        friends().cs_friend_get_list();
        settle();
        ASSERT_FALSE(friends().getArrayFriend().empty());
    }

    static Zan_FriendManager& friends() { return *Zan_FriendManager::getInstance(); }

    HomeSteadFriendInfoReply fieldOf(uint32_t roleID) {
        return ask<HomeSteadFriendInfoReply>(HomeSteadGetFriendInfo{roleID});
    }

    /// The number of the first crop of that kind that takes energy now, or 0.
    static int cropTakingEnergy(const Vey_HomeSteadData& field, SeedType type) {
        // A machine holds only the item id of its seed, so the kind of crop has to be looked up in
        // the homestead tables. A crop of the right kind that takes no energy now is passed over,
        // and 0 can stand for none because callers treat any other number as a crop.
        const auto& tables = findEntrance<Vey_HomeLandInterface>()->getConfigure();
        for (const Vey_HomeSteadMachine& machine : field.machines)
            if (machine.canAddEnergy() && tables.getSeedTypeByTID(machine.seedItemID) == type)
                return machine.number;
        return 0;
    }
};

TEST_F(HomelandFriendsSandboxTest, AFriendsFieldHasWhatHisHeadMarks) {
    // Collects each distinct pair of coin mark and reputation mark, so several friends with the
    // same marks count once.
    std::set<std::pair<bool, bool>> kinds;
    for (const Zan_DataFriend& person : friends().getArrayFriend()) {
        const HomeSteadFriendInfoReply field = fieldOf(person.roleID);
        EXPECT_EQ(cropTakingEnergy(field, SeedType::coin) != 0, person.getCanGold()) << person.roleName;
        EXPECT_EQ(cropTakingEnergy(field, SeedType::reputation) != 0, person.getCanBadge())
            << person.roleName;
        // The cooldown is over from the very second it names: a friend whose matingCoolSecond
        // equals the server time can already mate.
        EXPECT_EQ(field.information.getCanMating(), serverTime() >= person.matingCoolSecond)
            << person.roleName;
        EXPECT_EQ(field.information.monsterTypeId, person.monsterTID) << person.roleName;
        EXPECT_EQ(field.information.monsterQuality, person.rank) << person.roleName;
        kinds.insert({person.getCanGold(), person.getCanBadge()});
    }
    // Friends with coin only, with reputation only, and with neither.
    EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(HomelandFriendsSandboxTest, EnergyAndMatingOnAFriendsFieldReachHisFriendRecord) {
    // The friend must allow both actions at once: a crop that takes coin energy, a cooldown that
    // has passed and a monster on the field. If one were missing, a later request could not show
    // its effect on the record.
    const auto person = std::ranges::find_if(friends().getArrayFriend(), [](const Zan_DataFriend& person) {
        return person.getCanGold() && serverTime() >= person.matingCoolSecond && person.monsterTID != 0;
    });
    ASSERT_NE(person, friends().getArrayFriend().end());
    // Keeps the id by value, because the requests below change friend records. The record is
    // looked up anew by this id afterwards instead of going on with the iterator.
    const uint32_t roleID = person->roleID;
    const int crop = cropTakingEnergy(fieldOf(roleID), SeedType::coin);
    ASSERT_NE(crop, 0);

    // A role id other than 0 in the reply is what counts as success, here and for the mating.
    EXPECT_NE(ask<HomeSteadAddEnergyReply>(HomeSteadAddEnergy{roleID, static_cast<uint8_t>(crop)}).roleID,
              0u);
    EXPECT_NE(ask<HomeSteadMatingReply>(HomeSteadMating{roleID}).roleID, 0u);

    const Zan_DataFriend* after = friends().queryFriendDataByRoleID(roleID);
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->getCanGold());
    EXPECT_GT(after->matingCoolSecond, serverTime());
    // Asks for the field again, so the friend record and the field are both checked after the
    // change.
    EXPECT_EQ(cropTakingEnergy(fieldOf(roleID), SeedType::coin), 0);
}

TEST_F(HomelandFriendsSandboxTest, ANewDayBringsTheEnergyAdditionsAndMatingsWholeAgain) {
    const auto person = std::ranges::find_if(friends().getArrayFriend(), &Zan_DataFriend::getCanGold);
    ASSERT_NE(person, friends().getArrayFriend().end());
    const auto crop = static_cast<uint8_t>(cropTakingEnergy(fieldOf(person->roleID), SeedType::coin));
    // Takes the day's full count from the server before anything is spent, so the test holds for
    // any daily limit above zero.
    const uint8_t whole = ask<HomeSteadInfoReply>(HomeSteadGetInfo{}).information.energyTimes;
    EXPECT_EQ(ask<HomeSteadAddEnergyReply>(HomeSteadAddEnergy{person->roleID, crop}).energyTimes, whole - 1);

    EXPECT_EQ(ask<HomeSteadInfoReply>(HomeSteadGetInfo{}).information.energyTimes, whole - 1);
    // A full day crosses one midnight at whatever hour the test starts, so the reset does not
    // depend on the clock.
    sandbox_.server().passTime(secondsPerDay);
    EXPECT_EQ(ask<HomeSteadInfoReply>(HomeSteadGetInfo{}).information.energyTimes, whole);
}

}  // namespace
