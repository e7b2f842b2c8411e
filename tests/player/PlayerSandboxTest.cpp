/*
 * Plays the client against a sandbox server and checks that both hold the same role, bag,
 * monsters, line-up and talents. The tests that need a role call load first, which connects as a
 * profile, asks for that role's data and lets the replies arrive. Later requests and grants go out
 * the same way, and settle must run before their effect can be read. The client side is read
 * through singletons, while the sandbox player that load returns gives the server's side for
 * comparison.
 */
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_RoleTalentManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "tests/support/game/SandboxTest.h"

namespace {

class PlayerSandboxTest : public SandboxTest {
protected:
    // Sends its queries in one batch and waits once, so the stores are filled only after settle.
    // The returned player is the server's record, on which a test can grant or spend directly.
    sandbox::Player& load(Profile profile) {
        sandbox::Player& player = connectAs(profile);
        role.cs_role_info();
        role.cs_role_setting();
        role.cs_role_buy_coin_value();
        role.cs_is_under_examin();
        role.cs_battle_world();
        role.cs_invite_info();
        role.cs_plunder_protecttime();
        monsters.cs_ger_info();
        bag.cs_item_bag();
        bag.cs_item_equip();
        team.cs_ger_pos_list();
        team.cs_ger_lieu_pos_list();
        team.cs_ger_lieu_info_list();
        team.cs_ger_lieu_tie_info();
        team.cs_ger_lieu_refresh_freetimes();
        talents.cs_talent_get_info();
        settle();
        return player;
    }

    // The singletons are looked up when the fixture is built, after the SandboxTest base. The
    // references stay bound to those instances, so a test that destroys one must not use its
    // reference afterwards.
    Zan_RoleData& role = *Zan_RoleData::getInstance();
    Zan_GerManager& monsters = *Zan_GerManager::getInstance();
    ItemManager& bag = *ItemManager::getInstance();
    Zan_TeamData& team = *Zan_TeamData::getInstance();
    Zan_RoleTalentManager& talents = *Zan_RoleTalentManager::getInstance();
};

TEST_F(PlayerSandboxTest, TheVeteranBuysAndStudies) {
    load(Profile::veteran);
    EXPECT_EQ(role.getName(), "云雀");
    EXPECT_EQ(role.getLevelByExp(role.getEXP()), 80);
    EXPECT_EQ(role.getEnergyMax(), 120);
    EXPECT_GT(role.getVipLevelUpPay(), 0);

    // Both balances are copied before buying, because the getters return the changed values after
    // settle.
    const int64_t diamonds = role.getDiamonds();
    const int32_t coins = role.getCoin();
    role.goBuyEnergy();
    settle();
    // The 60 points are added whole: 96 + 60 = 156, well above the maximum of 120.
    EXPECT_EQ(role.getEnergy(), 96 + 60);
    role.goBuyCoin(nullptr, 3);
    settle();
    // The coin gain is checked only as a lower bound, three times the value of one purchase, while
    // the cost is exact: 20 for the energy plus 3 * 10 for the coins, 50 diamonds in all.
    EXPECT_GE(role.getCoin() - coins, 3 * static_cast<int>(role.getBuyConinValue()));
    EXPECT_EQ(diamonds - role.getDiamonds(), 20 + 3 * 10);

    talents.cs_talnet_study(2);
    settle();
    // Starting a study does not finish it. The point counts as studied at the current server time
    // only once the cooldown request has been answered.
    EXPECT_FALSE(talents.getTempleteByPointID(204)->isStudiedAt(serverTime()));
    talents.cs_talent_cooldown(2);
    settle();
    EXPECT_TRUE(talents.getTempleteByPointID(204)->isStudiedAt(serverTime()));
}

TEST_F(PlayerSandboxTest, BothEndsAgreeOnTheLineUp) {
    sandbox::Player& player = load(Profile::veteran);
    EXPECT_EQ(team.getFightPower(), sandbox::teamPower(player));
    // The item is remembered by its unique id, so that it can be found again after the line-up has
    // changed. Zero means an empty slot, which would make the last check meaningless.
    const uint64_t weapon = team.getTeam()[0].itemUIDs[1];
    ASSERT_NE(weapon, 0u);

    // This monster is already a partner, so the line-up refuses it until the dequeue below has
    // freed it.
    team.cs_ger_standup(1, sandbox::veteranPartners[0]);
    settle();
    EXPECT_EQ(toastText(), "不能上阵相同精灵");

    // The order matters: the partner is freed before it takes position 1, and position 6 is
    // emptied before its monster, index 5 of the line-up, becomes a partner. The requests go out
    // together, and one settle covers them.
    team.cs_ger_lieu_dequeue(1, sandbox::veteranPartners[0]);
    team.cs_ger_standup(1, sandbox::veteranPartners[0]);
    team.cs_ger_move_pos(1, 2);
    team.cs_ger_unload(6);
    team.cs_ger_lieu_untie(5);
    team.cs_ger_lieu_standup(5, sandbox::veteranLineUp[5]);
    settle();
    EXPECT_EQ(team.getFightPower(), sandbox::teamPower(player));
    // Requests count positions from 1 and this lookup counts from 0, so partner position 5 reads
    // as 4.
    EXPECT_EQ(team.getLiPosByGerID(sandbox::veteranLineUp[5]), 4u);

    // Asking for the list again makes the last check read the server's own answer. The weapon from
    // index 0 must now be at index 1: it outlasts the change of monster and follows the move from
    // position 1 to 2.
    team.cs_ger_pos_list();
    settle();
    EXPECT_EQ(team.getTeam()[1].itemUIDs[1], weapon);
}

TEST_F(PlayerSandboxTest, ARewardReachesEveryStore) {
    sandbox::Player& player = load(Profile::newcomer);
    // The newcomer holds 30 diamonds, so spending 31 must fail and take nothing. The total of 35
    // after a grant of 5 confirms it.
    EXPECT_FALSE(spend(player, Currency::diamonds, 31));
    grant(player, Zan_RewardData{.coin = 500,
                                 .roleExp = 200,
                                 .gold = 5,
                                 .items = {{.typeID = ItemId::talentStudy, .count = 3}},
                                 .gers = {{.typeID = 4010}}});
    // The two levels gained bring 10 energy each: 120 + 20 - 26 leaves it under its cap, recovering.
    spendTries(player, kBuyTimesType::energy, 26);
    team.cs_ger_pos_list();
    settle();
    EXPECT_EQ(std::tuple(role.getCoin(), role.getDiamonds(), role.getLevel(), role.getEnergy()),
              std::tuple(2500, 35, 3, 114));
    EXPECT_GT(role.getNextEnergyTime(), serverTime());
    EXPECT_EQ(bag.getItemEntityCount(ItemId::talentStudy), 3u);
    EXPECT_EQ(monsters.getGerNumByType(4010), 1);
    const uint64_t starter = team.getTeam()[0].gerID;
    ASSERT_NE(starter, 0u);

    // Both pushes start on the server without a request from the client. The level goes from 3 to
    // 4 and the VIP level from 0 to 1.
    sandbox_.push("level-up");
    sandbox_.push("vip-up");
    settle();
    EXPECT_EQ(std::pair(+role.getLevel(), +role.getVipLevel()), std::pair(4, 1));

    // Monster experience, as a gift or an exploration lists it, goes to the monsters of the line-up.
    const uint64_t exp = monsters.getGerDataByUID(starter)->exp;
    grant(player, Zan_RewardData{.gerExp = 40});
    settle();
    EXPECT_EQ(monsters.getGerDataByUID(starter)->exp, exp + 40);
}

// Needs no login, since only the title and monster templates are looked up. The name in each
// message tells which person has the bad entry.
TEST_F(PlayerSandboxTest, TheTownsfolkHaveRealTitlesAndMonsters) {
    for (const sandbox::Townsperson& person : sandbox::townsfolk()) {
        EXPECT_TRUE(Zan_TitleManager::getInstance()->getTitleByID(person.title)) << person.name;
        for (const Vey_GerView& view : person.team) {
            EXPECT_TRUE(monsters.getGerTempleteByID(view.typeID) && view.rank <= maxGerRank) << person.name;
        }
    }
}

}  // namespace
