/*
 * Checks the rules for growing monsters without any window: what food is worth, what is picked
 * automatically, what a rank-up gives and costs, and which awakenings a rank allows. The fixture's
 * own() replaces the store with the given monsters and adds three busy ones, one in the team, one
 * a partner and one at work. The rules read that store through the managers, so own() must run
 * before picks and previews that look monsters up by uid.
 */
#include "Game/growth/data/RestoreMessages.h"
#include "Game/monsters/data/GerGrowth.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "tests/support/game/GameTest.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr uint16_t block = 2, mouse = 1010, chick = 2010, frog = 3010, ram = 4010, fox = 4020, wolf = 5010;
constexpr uint16_t megaKind = 7120, plainSeven = 7150;
constexpr uint64_t inTeam = 101, partner = 102, working = 103;

GerData ger(uint64_t uid, uint16_t kind, uint16_t rank = 0, uint16_t level = 1, uint64_t exp = 0) {
    return {.gerID = uid, .typeID = kind, .quallity = rank, .level = level, .exp = exp};
}

// Slots are numbered from 1 and filled without gaps, all with the same skill, since the tests that
// use it look at how many there are.
GerData awakened(uint16_t kind, uint16_t rank, uint8_t slots) {
    GerData monster = ger(1, kind, rank);
    for (uint8_t slot = 1; slot <= slots; ++slot) monster.awakeMap[slot] = 101;
    return monster;
}

class GerGrowthTest : public GameTest {
protected:
    /// These, and three of the busy kind that must never be picked.
    void own(std::vector<GerData> monsters, uint16_t busyKind = mouse, uint16_t busyRank = 0) {
        for (uint64_t uid : {inTeam, partner, working}) monsters.push_back(ger(uid, busyKind, busyRank));
        // The results are dropped: these calls make both managers exist before the replies below
        // arrive.
        Zan_TeamData::getInstance();
        store();
        receive(GerInfoReply{1, 1, std::move(monsters)});
        // The uids are written in hex, 65 for inTeam (101) and 66 for partner (102), so these
        // bytes must change together with the constants. The third monster is marked busy in the
        // store directly.
        receiveHex(10408, "01 01 0000000000000065");
        receiveHex(10453, "01 01 0000000000000066");
        store().setGerInHomeLand(working, true);
    }
    static Zan_GerManager& store() { return *Zan_GerManager::getInstance(); }
    // The food is taken by value, so the picks passed in stay first in the list that comes back,
    // with the automatic ones behind them.
    static GerIds picked(const GerData& target, int trainerLevel, GerIds food = {}) {
        addFoodAutomatically(food, target, trainerLevel);
        return food;
    }
};

TEST_F(GerGrowthTest, FoodIsWorthItsStarAndHalfItsExperience) {
    own({ger(1, mouse), ger(2, chick, 0, 1, 100), ger(3, wolf, 0, 1, 1000), ger(4, megaKind, 0, 1, 10),
         ger(5, frog, 0, 1, UINT64_MAX), ger(6, frog, 0, 1, UINT64_MAX)});
    // Half the experience gives 50 + 500 = 550, and the remaining 230 is what the three kinds are
    // worth themselves. Uid 999 is not owned and adds nothing. In the same way the next line is
    // 800 + 10 / 2 = 805.
    EXPECT_EQ(previewFoodExp({1, 2, 3, 999}), 780);
    EXPECT_EQ(previewFoodExp({4}), 805);
    // Half of UINT64_MAX is already INT64_MAX, so the kind's worth and the second monster would
    // overflow. The sum has to stop at the limit. Below, adding 7 to a full experience must
    // likewise not wrap round to a low level.
    EXPECT_EQ(previewFoodExp({5, 6}), INT64_MAX);
    EXPECT_EQ(levelWithExp(ger(9, ram, 0, 1, UINT64_MAX), 7, 80), 80);
    EXPECT_FALSE(hasPreciousFood({1, 2}));
    EXPECT_TRUE(hasPreciousFood({1, 5}));
}

TEST_F(GerGrowthTest, AutomaticFoodIsCommonSpareAndNoMoreThanNeeded) {
    const GerData target = ger(1, mouse);
    own({target, ger(2, chick), ger(3, mouse), ger(4, frog)});
    // The lower star goes first, so the mouse comes before the chick. The frog is left out, and so
    // are the target itself and the busy mice.
    EXPECT_THAT(picked(target, 80), ElementsAre(3, 2));
    EXPECT_THAT(picked(target, 80, {2}), ElementsAre(2, 3));
    // The target lacks 10 points to level 80, the trainer's level. One mouse covers that, so the
    // chick is spared.
    EXPECT_THAT(picked(ger(1, mouse, 0, 1, store().getExpByLevel(79) - 10), 80), ElementsAre(3));

    // Once there is an energy block, other kinds are no longer picked. This holds even when every
    // block is busy, as in the second case, where the chick stays and nothing is picked.
    own({target, ger(2, chick), ger(3, block)});
    EXPECT_THAT(picked(target, 80), ElementsAre(3));
    own({target, ger(2, chick)}, block);
    EXPECT_THAT(picked(target, 80), IsEmpty());

    std::vector<GerData> many;
    // Of the 30 mice 29 could be eaten, as one is the target, but a meal ends at 20.
    for (uint64_t uid = 1; uid <= 30; ++uid) many.push_back(ger(uid, mouse));
    own(many);
    EXPECT_EQ(picked(target, 80).size(), 20u);
}

TEST_F(GerGrowthTest, DefaultMaterialIsTheLeastGrownAndThenOfTheSameKind) {
    const GerData target = ger(1, fox);
    // In turn: a wolf of another star and an energy block are no material at all; rank counts
    // before level, so rank 0 at level 30 beats rank 1 at level 1; level counts before kind; and
    // on a tie the same kind wins, although it is listed later.
    const std::pair<std::vector<GerData>, uint64_t> cases[] = {
        {{target, ger(2, wolf), ger(3, 5 /* a four-star energy block */)}, 0},
        {{target, ger(2, fox, 1, 1), ger(3, ram, 0, 30)}, 3},
        {{target, ger(2, fox, 0, 2), ger(3, ram, 0, 1)}, 3},
        {{target, ger(2, ram), ger(3, fox)}, 3},
    };
    for (const auto& [monsters, expected] : cases) {
        // The busy ones are ungrown foxes, which would win each case if they were not passed over.
        own(monsters, fox);
        const GerData* material = defaultRankUpMaterial(target);
        EXPECT_EQ(material ? material->gerID : 0, expected);
    }
}

TEST_F(GerGrowthTest, RankUpStaysInTheFormAndCostsTheDifference) {
    writeTable("xml/ger_rank.xml", R"(<ranks><rank star="4" quality="2" coin="800"/>
        <rank star="4" quality="3" coin="1000"/><rank star="4" quality="4" coin="1500"/>
        <rank star="4" quality="6" coin="5000"/></ranks>)");
    const GerData second = ger(2, fox, 2, 9, store().getExpByLevel(8)), seventh = ger(3, fox, 7);
    // The new rank is 3 + 2 + 1 = 6, and the material's experience lifts the level to 9. The
    // table's coins are totals, so the cost is 5000 - 1000 - 800 = 3200. A trainer of level 5 caps
    // the level but not the rank or the cost.
    EXPECT_THAT(previewRankUp(ger(1, ram, 3), &second, 80), FieldsAre(6, 9, 3200));
    EXPECT_THAT(previewRankUp(ger(1, ram, 3), &second, 5), FieldsAre(6, 5, 3200));
    EXPECT_THAT(previewRankUp(ger(1, ram, 3, 7), nullptr, 80), FieldsAre(4, 7, 500));
    // Rank 5 has no row in the table and counts as 0, so the full 5000 is due.
    EXPECT_THAT(previewRankUp(ger(1, ram, 5), nullptr, 80), FieldsAre(6, 1, 5000));
    // 5 + 7 + 1 would be 13, but a rank-up ends at the last rank of the form, 9. Ranks 9, 19 and
    // 20 therefore do not move at all.
    EXPECT_EQ(previewRankUp(ger(1, ram, 5), &seventh, 80).rank, 9);
    for (uint16_t rank : {9, 19, 20}) EXPECT_EQ(previewRankUp(ger(1, ram, rank), nullptr, 80).rank, rank);

    // One warning is given at a time. All three of these monsters are at level 3 and two have a
    // rank, but rarity is told before rank, and rank before level.
    EXPECT_THAT(rankUpWarning(ger(1, 7150, 1, 3)), HasSubstr("稀有"));
    EXPECT_THAT(rankUpWarning(ger(1, ram, 1, 3)), HasSubstr("品阶"));
    EXPECT_THAT(rankUpWarning(ger(1, ram, 0, 3)), HasSubstr("等级"));
    EXPECT_EQ(rankUpWarning(ger(1, 7160)), "");
}

TEST_F(GerGrowthTest, AwakeningSlotsOpenByRankAndCloseWithIt) {
    using enum AwakeSlotState;
    const auto states = [](const GerData& monster) {
        return std::vector{awakeSlotState(monster, 1), awakeSlotState(monster, 2),
                           awakeSlotState(monster, 3)};
    };
    // The leading colons are needed: using enum brings in an enumerator of the same name, which
    // hides the helper function inside this test.
    EXPECT_THAT(states(::awakened(plainSeven, 12, 1)), ElementsAre(awakened, next, locked));
    EXPECT_THAT(states(::awakened(megaKind, 4, 0)), ElementsAre(next, locked, locked));
    // The first slot is awake, and the second is still locked, so waking them in order is not
    // enough: the rank must allow it too.
    EXPECT_THAT(states(::awakened(megaKind, 4, 1)), ElementsAre(awakened, locked, locked));

    // Slot 2 needs rank 10 on the plain kind, so stepping from 10 to 9 loses it, while 11 to 10
    // does not. With one slot awake nothing is lost at the same step. The other kind has that
    // limit at rank 5.
    EXPECT_TRUE(downRankLosesAwakening(::awakened(plainSeven, 10, 2)));
    EXPECT_FALSE(downRankLosesAwakening(::awakened(plainSeven, 11, 2)));
    EXPECT_FALSE(downRankLosesAwakening(::awakened(plainSeven, 10, 1)));
    EXPECT_TRUE(downRankLosesAwakening(::awakened(megaKind, 5, 2)));

    for (const auto& [rank, left] : {std::pair<uint16_t, size_t>{10, 2}, {9, 1}}) {
        GerData monster = ::awakened(plainSeven, rank, 2);
        // A recast that waits for a decision must go with its slot. At rank 10 both slots and the
        // recast stay, at rank 9 one slot is left and no recast, so left - 1 fits both.
        monster.resetAwakeMap[2] = 102;
        trimAwakenings(monster);
        EXPECT_EQ(monster.awakeMap.size(), left);
        EXPECT_EQ(monster.resetAwakeMap.size(), left - 1);
    }
}

TEST_F(GerGrowthTest, TheMirrorTakesSpareFiveStarsOfTheLastForm) {
    // Each monster but the third fails on one point: the ram has four stars, the second is one
    // rank short of 20, and the busy wolves would qualify if they were spare.
    own({ger(1, ram, 20), ger(2, wolf, 19), ger(3, wolf, 20)}, wolf, 20);
    EXPECT_THAT(mirrorCandidates(), ElementsAre(3));
}

TEST_F(GerGrowthTest, DownRankMessagesMatchTheirBytes) {
    const Vey_RewardView coins{{{TypedReward::Kind::coins, 500}}};
    EXPECT_EQ(hexOf(GerDownRankResult{0, coins, 7}), "00 0001 01 000001F4 0000000000000007");
    // With result 1 the monster's reply is that single byte, without reward or uid. The item's
    // reply below writes all its fields with the same result.
    EXPECT_EQ(hexOf(GerDownRankResult{1}), "01");
    EXPECT_EQ(hexOf(ItemDownRank{7, 8}), "0000000000000007 0000000000000008");
    EXPECT_EQ(hexOf(ItemDownRankResult{1, coins, 7, 3}), "01 0001 01 000001F4 0000000000000007 03");
}

}  // namespace
