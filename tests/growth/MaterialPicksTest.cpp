/*
 * Checks which monsters and items may serve as material for composing, exchanging, mega forms and
 * enchanting, and in which order they are chosen. Possessions arrive as messages with uids counted
 * up from 101, so the expected lists can be read back to the order of the give calls. The
 * parameterized test fills several tables, puts one material to other use, and requires that each
 * table lets go of it and fills the gap. The other tests cover order, stars, prices and warnings.
 */
#include "Common/Lookup.h"
#include "Game/growth/data/ComposeInputs.h"
#include "Game/growth/data/EnchantPreview.h"
#include "Game/growth/data/EquipmentExchange.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum ComposeKind;

class MaterialPicksTest : public GameTest {
protected:
    // The managers are created before any message is received, so that each of them exists when
    // monsters, items and line-ups come in.
    void SetUp() override {
        Zan_GerManager::getInstance();
        ItemManager::getInstance();
        Zan_TeamData::getInstance();
        Vey_ComposeMgr::getInstance();
    }

    /// The ids count up from 101, for monsters and items alike.
    void giveMonsters(uint16_t typeID, int count, uint16_t rank = 0) {
        while (count-- > 0)
            receive(GerNew{{.gerID = ++lastUid_, .typeID = typeID, .quallity = rank, .level = 1}});
    }
    // The item is a template taken by value: each copy gets its own uid and a count of 1, so
    // pieces never stack.
    void giveItems(ItemData item, int count = 1) {
        item.itemNumber = 1;
        while (count-- > 0) {
            item.itemUID = ++lastUid_;
            receive(ItemNew{{{item}}});
        }
    }

    // Raised before use, so the first uid is 101. Monsters and items share it and cannot collide.
    uint64_t lastUid_ = 100;
};

// The name does two jobs: it selects the branch in claim() and becomes the suffix of the test's
// name, so it has to be a valid identifier part. A name without a branch would leave the material
// usable and fail the first check after dropUnusable().
struct Claim {
    const char* name;
    ComposeKind kind;
};

class ClaimedMaterialTest : public MaterialPicksTest, public testing::WithParamInterface<Claim> {
protected:
    // Puts the material to the use named by the parameter. Some uses arrive as server replies,
    // others through a manager's own method, so both routes have to be noticed.
    void claim(uint64_t uid) {
        const std::string_view how = GetParam().name;
        if (how == "linedUp") receive(GerStandupResult{teamSuccess, 1, uid});
        if (how == "partner") receive(GerLieuStandupResult{teamSuccess, 1, uid});
        if (how == "mirrored") receive(GerMirrorInfoReply{.oldGerUID = uid});
        if (how == "inHomeland") Zan_GerManager::getInstance()->setGerInHomeLand(uid, true);
        if (how == "monsterGone") receive(GerDel{{uid}});
        if (how == "worn") ItemManager::getInstance()->setOwner(uid, 2001, 1);
        if (how == "itemGone") ItemManager::getInstance()->removeItemByUID(uid);
    }
};

TEST_P(ClaimedMaterialTest, IsNeverPickedAndLeavesWhereItWasPut) {
    const ComposeKind kind = GetParam().kind;
    const uint16_t typeID = kind == monster ? 5010 : 10501;
    // Six pieces, 101 to 106, are one more than the largest table needs, which leaves exactly one
    // spare once 101 is claimed.
    kind == monster ? giveMonsters(typeID, 6, 20) : giveItems({.itemID = typeID, .itemLevel = 1}, 6);
    ComposeInputs five(ComposeMode::randomOfFive, kind), three(ComposeMode::randomOfThree, kind);
    ComposeInputs formula({.composeType = kind, .materials = {typeID, typeID}});
    ExchangeOffer offer{.target = 10519};
    // The tables do not reserve anything from each other: 101 ends up first in all three.
    const auto fillAll = [&] {
        five.fillRandom();
        three.fillRandom();
        formula.fillFormula();
        offer.fill(exchangeTiers[0]);
    };
    fillAll();

    claim(101);
    for (ComposeInputs* table : {&five, &three, &formula}) {
        // Asserted, because the check after the drop would prove nothing if 101 had not been in
        // the slot.
        ASSERT_EQ(table->getUids()[0], 101u);
        table->dropUnusable();
        EXPECT_EQ(table->getUids()[0], 0u);
    }
    offer.dropUnusable();
    // The exchange takes equipment, and the monster cases give the player none, so there is no
    // cost to look at there.
    if (kind == equipment) {
        EXPECT_THAT(offer.costs(), testing::SizeIs(1));
    }

    // Refilling keeps what is still in place and puts the next free piece into the gap: 106 for
    // the table of five, 104 for three and 103 for the formula.
    fillAll();
    EXPECT_THAT(five.getUids(), ElementsAre(106, 102, 103, 104, 105));
    EXPECT_THAT(three.getUids(), ElementsAre(104, 102, 103));
    EXPECT_THAT(formula.getUids(), ElementsAre(103, 102));
    EXPECT_FALSE(contains(offer.slots, 101u));
    EXPECT_THAT(ComposeMaterials::ofStar(kind, 5), ElementsAre(102, 103, 104, 105, 106));
    EXPECT_EQ(ComposeMaterials::forMega({.gerTypeID = 5010, .gerQuality = 20}).size(),
              kind == monster ? 5u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Each, ClaimedMaterialTest,
                         testing::Values(Claim{"linedUp", monster}, Claim{"partner", monster},
                                         Claim{"mirrored", monster}, Claim{"inHomeland", monster},
                                         Claim{"monsterGone", monster}, Claim{"worn", equipment},
                                         Claim{"itemGone", equipment}),
                         [](const auto& test) { return test.param.name; });

// Sorts by type first, so 101 (10301) comes last, then by level, which puts 102 behind its type.
// Next comes rank, moving 103 back, then enchant level, with 105 before 104, and plain 106 and 107
// lead. The pieces are given nearly in reverse, so arrival order could not pass. The 10719 piece
// is not offered at all.
TEST_F(MaterialPicksTest, OffersTheCheapestFirst) {
    giveItems({.itemID = 10301, .itemLevel = 1});
    giveItems({.itemID = 10201, .itemLevel = 2});
    giveItems({.itemID = 10201, .itemLevel = 1, .itemRank = 1});
    giveItems({.itemID = 10201, .itemLevel = 1, .enchantType = 1, .enchantLevel = 2});
    giveItems({.itemID = 10201, .itemLevel = 1, .enchantType = 2, .enchantLevel = 1});
    giveItems({.itemID = 10201, .itemLevel = 1}, 2);
    giveItems({.itemID = 10719, .itemLevel = 1});
    EXPECT_THAT(ComposeMaterials::all(equipment), ElementsAre(106, 107, 105, 104, 103, 102, 101));
}

TEST_F(MaterialPicksTest, TheRandomFillWalksTheStars) {
    ComposeInputs table(ComposeMode::randomOfFive, monster);
    // Four are one short of the five this table needs.
    giveMonsters(3010, 4);
    EXPECT_EQ(table.fillRandom(), "材料不足");

    giveMonsters(2010, 5, 3);
    // The piece put in by hand sets the star to try first. There are only four with 3 stars, so
    // the fill says so and still completes the table with the five of 2 stars.
    table.put(2, 101, monster);
    EXPECT_EQ(table.fillRandom(), "3星材料不足");
    EXPECT_EQ(table.getInputItemStar(), 2);
    EXPECT_EQ(table.calcTargetComposedRank(), 3);
    // A further fill looks for another star. None has five pieces, so the message changes and the
    // table keeps its full set.
    EXPECT_EQ(table.fillRandom(), "其他星级材料不足");
    EXPECT_TRUE(table.getIsInputComplate());

    giveMonsters(6010, 5);
    // With two stars that can fill the table, repeated fills alternate between 6 and 2 and pass
    // over 3, which is still one short.
    for (const int star : {6, 2, 6}) {
        EXPECT_EQ(table.fillRandom(), "");
        EXPECT_EQ(table.getInputItemStar(), star);
    }
}

TEST_F(MaterialPicksTest, TheTableOfThreeTakesOnlyLastForms) {
    ComposeInputs table(ComposeMode::randomOfThree, monster);
    // Neither group qualifies: the 5010 monsters are one rank below 20, and the 4010 ones have
    // rank 20 but are refused all the same. The 6010 ones at rank 20, 107 to 109, are taken.
    giveMonsters(5010, 3, 19);
    giveMonsters(4010, 3, 20);
    EXPECT_EQ(table.fillRandom(), "找不到相同星级的卡牌");
    EXPECT_THAT(table.autoPick4RandomSelected(ComposeInputs::noStar), ElementsAre());
    giveMonsters(6010, 3, 20);
    EXPECT_EQ(table.fillRandom(), "");
    EXPECT_THAT(table.getUids(), ElementsAre(107, 108, 109));
}

TEST_F(MaterialPicksTest, AMegaPriceCountsItsFirstFiveParts) {
    giveMonsters(5010, 2);
    // The three amounts come first as 20007, 20008 and 20006, then the monsters after the first
    // one, so 6010 is left out. The cut at five drops 5030. The largest 64-bit amount must not
    // wrap round and look covered, while the two 5010 owned meet their price exactly.
    const p_sell_reward_unit price{
        1, UINT64_MAX, 3, {{7000, 1}}, {{6010, 1}, {5010, 2}, {5020, 1}, {5030, 1}}};
    std::vector<std::pair<int, bool>> parts;
    for (const MegaCost& cost : megaCosts(price)) parts.emplace_back(cost.typeID, cost.isCovered());
    EXPECT_THAT(parts, ElementsAre(FieldsAre(20007, false), FieldsAre(20008, false), FieldsAre(20006, false),
                                   FieldsAre(5010, true), FieldsAre(5020, false)));
    // With one monster in the price there is nothing after the first, and so no cost.
    EXPECT_TRUE(megaCosts({.gers = {{6010, 1}}}).empty());
    EXPECT_TRUE(megaCosts({}).empty());
}

TEST_F(MaterialPicksTest, AnExchangeTakesPlainSparesAndAsksAboutTheValuable) {
    ExchangeOffer offer{.target = 10719};
    giveItems({.itemID = 10719, .itemLevel = 1});
    giveItems({.itemID = 10720, .itemLevel = 1, .itemRank = 1});
    giveItems({.itemID = 10301, .itemLevel = 5});
    // Nothing fits yet: 101 is the target's own type, 102 is refined and 103 belongs to a lower
    // tier. The plain 104 then suffices alone.
    EXPECT_FALSE(offer.fill(exchangeTiers[2]));
    giveItems({.itemID = 10720, .itemLevel = 1});
    EXPECT_TRUE(offer.fill(exchangeTiers[2]));
    EXPECT_THAT(offer.slots, ElementsAre(0, 0, 104, 0, 0, 0));

    // Both warnings apply here, as 103 is level 5 and 104 belongs to a set. The set is mentioned
    // first, and the level only once 104 is gone.
    offer.slots = {103, 104};
    EXPECT_EQ(offer.warning(), "训练师,消耗的材料中有套装,您是否需要继续?");
    offer.slots = {103};
    EXPECT_EQ(offer.warning(), "训练师,消耗的材料等级大于1级,您是否需要继续?");
    EXPECT_EQ(exchangeTiers[1].targets().size(), 12u);
}

TEST_F(MaterialPicksTest, AnEnchantRaisesItsOwnTypeAndRestartsWithAnother) {
    using enum EnchantPreview::Step;
    // The same type goes on from 5 to 6, another type starts again at 1. The text for the present
    // state depends on the piece alone and is equal in both.
    ItemData piece{.enchantType = 2, .enchantLevel = 5, .itemType = ItemType{1}};
    const EnchantPreview same = previewEnchant(piece, 2), other = previewEnchant(piece, 4);
    EXPECT_EQ(std::pair(same.step, same.nextLevel), std::pair(raise, 6));
    EXPECT_EQ(std::pair(other.step, other.nextLevel), std::pair(change, 1));
    EXPECT_EQ(other.before, same.before);
    EXPECT_THAT(other.after, testing::StartsWith("雷系伤害提高"));
    EXPECT_TRUE(same.costs.back().isStone);

    // At the top the step still reads as a raise to 21, but the text says the limit is reached and
    // the costs are empty, which is what tells a caller to stop.
    piece.enchantLevel = 20;
    EXPECT_THAT(previewEnchant(piece, 2),
                FieldsAre(raise, 21, testing::_, "已经达到附魔最高等级", testing::IsEmpty()));
    piece.itemType = ItemType{3};
    EXPECT_EQ(previewEnchant(piece, 4).after, "");
}

}  // namespace
