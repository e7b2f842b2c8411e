/*
 * Checks how the item tables are read from XML and what is computed from them: grown attributes,
 * texts, costs, ranks, resolve values, runes and suits. Several tests write a small table of their
 * own first and build the reader afterwards, so the order of those two steps matters. The odd rows
 * in these tables are deliberate and pin down which input is dropped, cut or taken as it stands.
 * The last test walks the whole sample data and follows its references.
 */
#include "Common/description/Zan_GameInfo.h"
#include "Game/items/data/ItemRules.h"
#include "Game/items/data/Vey_SuitEquipmentMgr.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/ItemIds.h"
#include "engine/render/Pictures.h"
#include "tests/items/ItemTest.h"

namespace {

using enum eItem_Attribute_Type;
using ItemTablesTest = ItemTest;

TEST_F(ItemTablesTest, ReadsTemplatesInAttributeOrder) {
    writeTable("xml/item/item.xml", R"(<Items>
        <Item Id="1" Name="a" Type="2" Star="5"/>
        <Item Id="2" Type="1" Star="4" Stack="False"><Attribute Type="1" Value="70000"/><Suit id="9"/></Item>
        <Item Id="2" Type="3"/>
        <Item Id="3" Stack="false" ComposeItemID="7" ComposeNeedNum="8" ComposeCommonMaxNum="2"/>
        <Item/><Other Id="4"/></Items>)");
    const ItemTables tables;
    const auto& kinds = tables.getItemTemplete();
    // Ids 1, 2 and 3 remain. The second row with id 2, the row without an id and the element of
    // another name are dropped.
    ASSERT_EQ(kinds.size(), 3u);
    // Name stands ahead of Type and Star in this row, and both are then missed and keep their
    // defaults.
    EXPECT_EQ(std::tuple(kinds.at(1).name, kinds.at(1).itemType, kinds.at(1).itemStar),
              std::tuple("a", ItemType::none, 0));
    // The first row with id 2 wins. Stack is true because "False" with a capital is not
    // recognised; only the lower-case form in row 3 switches it off.
    EXPECT_EQ(std::tuple(kinds.at(2).itemType, kinds.at(2).itemStack, kinds.at(2).suitID),
              std::tuple(ItemType::weapon, true, 9));
    // Values are kept in 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(kinds.at(2).atrributeMap.at(attack), 4464);
    EXPECT_EQ(std::tuple(kinds.at(3).itemStack, kinds.at(3).composeNum, kinds.at(3).composeCommonMaxNum),
              std::tuple(false, 8, 2));
    // The id asked for is not cut in the same way, or 0x10001 would find item 1.
    EXPECT_EQ(tables.getItemTempleteByID(0x10001), nullptr);
}

TEST_F(ItemTablesTest, AttributesGrowWithLevelAndRank) {
    const ItemTemplete kind{.atrributeMap = {{attack, 100}, {armorPiercing, 100}}};
    EXPECT_FLOAT_EQ(kind.getAtrribute(attack, 1, 0), 100);
    // Each level after the first adds a tenth of the base and ranks multiply by 4^(rank/10): 100 *
    // 2.9 * 2 = 580.
    EXPECT_FLOAT_EQ(kind.getAtrribute(attack, 20, 5), 580);
    // Rank counts up to 10 at most, so 15 gives 100 * 2 * 4 = 800.
    EXPECT_FLOAT_EQ(kind.getAtrribute(attack, 11, 15), 800);
    // Armour piercing does not grow, whatever the level and rank.
    EXPECT_FLOAT_EQ(kind.getAtrribute(armorPiercing, 20, 5), 100);
    EXPECT_FLOAT_EQ(kind.getAtrribute(hp, 20, 5), 0);
    // Without an item the base value is returned.
    EXPECT_FLOAT_EQ(kind.getAtrribute(attack, nullptr), 100);
}

// What a piece shows is what its wearer is credited, so both take the grown value to the nearest whole.
TEST_F(ItemTablesTest, GrownValuesAreWhole) {
    struct Case {
        int base, level, rank;
        float value;
        std::string_view shown;
    };
    constexpr Case cases[] = {
        {18, 3, 0, 22, "攻击: 22 "},     // 21.6
        {18, 2, 0, 20, "攻击: 20 "},     // 19.8
        {15, 2, 0, 17, "攻击: 17 "},     // 16.5, up
        {10, 1, 5, 20, "攻击: 20 "},     // 4^0.5 = 2
        {10, 1, 1, 11, "攻击: 11 "},     // 11.49
        {125, 2, 0, 138, "攻击: 138 "},  // 137.5
    };
    for (const Case& c : cases) {
        const ItemTemplete kind{.atrributeMap = {{attack, c.base}}};
        const float value = kind.getAtrribute(attack, c.level, c.rank);
        // Compared exactly and not as near floats, because the value itself must be whole, not
        // just its text.
        EXPECT_EQ(value, c.value) << c.base << " at " << c.level << "/" << c.rank;
        EXPECT_EQ(attrConvertToDes(attack, value), c.shown) << c.base;
    }
    // A percentage grows in hundredths of a percent: 1.25% at the second level is 1.38%.
    const ItemTemplete badge{.atrributeMap = {{attackPercent, 125}}};
    EXPECT_EQ(trainerAttrConvertToDes(attackPercent, badge.getAtrribute(attackPercent, 2, 0)),
              "攻击加成: 1.38%");
}

TEST_F(ItemTablesTest, AttributeTexts) {
    EXPECT_EQ(attrConvertToDes(attack, 120.2f), "攻击: 120 ");
    // Plain texts drop the fraction towards zero: -4.2% is shown as -4%. The trainer's texts below
    // keep two decimals.
    EXPECT_EQ(attrConvertToDes(lifeSteal, -420), "吸血:-4%");
    // An unknown type still gives a text, while the suit's description below comes back empty.
    EXPECT_EQ(attrConvertToDes(eItem_Attribute_Type{99}, 1), "error: 1 ");
    EXPECT_EQ(trainerAttrConvertToDes(hpPercent, 425), "生命加成: 4.25%");
    EXPECT_EQ(trainerAttrConvertToDesValue(hp, 425), " 425 ");
    // 350 is 3.5%, cut to 3. Stun is not a percentage, so the same number is shown as it is.
    EXPECT_EQ((Vey_SuitAttribute{lifeSteal, 350}.getAttrDescribe()), "+3%吸血");
    EXPECT_EQ((Vey_SuitAttribute{stun, 350}.getAttrDescribe()), "+350击晕");
    EXPECT_EQ((Vey_SuitAttribute{eItem_Attribute_Type{18}, 1}.getAttrDescribe()), "");
}

TEST_F(ItemTablesTest, Costs) {
    const ItemTemplete kind{.itemType = ItemType::armor, .itemCost = 1000, .itemStar = 5};
    const ItemData owned{.itemLevel = 10, .itemRank = 5};
    // 600 for level 10, at 150% for the star and 100% for the type.
    EXPECT_EQ(itemEnhanceCost(kind, 10), 900u);
    // A level beyond the cost table costs nothing instead of failing.
    EXPECT_EQ(itemEnhanceCost(kind, 9999), 0u);
    EXPECT_EQ(itemSaleValue(kind, owned), 3000u);
    EXPECT_EQ(getItemPrice(&owned, &kind), 66000);
}

TEST_F(ItemTablesTest, TreasureRanksAndRankBonuses) {
    // The rows for level 10 and level -1 lie outside the ranks that are kept, so their 999 must
    // not show up anywhere.
    writeTable("xml/item/treasure_exp.xml", R"(<t><level value="0" exp="10" exp5="50"/>
        <level value="1" exp="30" exp5="90"/><level value="10" exp="999"/><level value="-1" exp="999"/></t>)");
    writeTable("xml/item/treasure_rank.xml",
               R"(<t><CRITIC><rank value="7" level="2"/><rank level="2" value="8"/></CRITIC></t>)");
    const ItemTables tables;
    EXPECT_EQ(tables.getRankByExp(9, 4), 0);
    // Reaching a threshold exactly is enough: 10 points pass the first row, 9 do not.
    EXPECT_EQ(tables.getRankByExp(10, 4), 1);
    // Star 5 has its own column, where the first rank needs 50.
    EXPECT_EQ(tables.getRankByExp(10, 5), 0);
    // 30 points pass both rows; with no further row to stop the climb, it ends at the highest
    // rank, 9.
    EXPECT_EQ(tables.getRankByExp(30, 6), 9);
    EXPECT_EQ(tables.getExpByRank(1, 5), 90);
    EXPECT_EQ(tables.getExpByRank(10, 4), 0);
    // Two rows name level 2. The answer is the 7 from the one that has value ahead of level.
    EXPECT_EQ(tables.getTresureOtherAttributeValue(4, 2), 7);
    // Numbers that belong to no attribute give 0, below the range as well as above it.
    for (const int index : {-2, 0, 14}) EXPECT_EQ(tables.getTresureOtherAttributeValue(index, 2), 0);
    // Rank 15 is answered with the row for rank 10, the last there is; a star without rows gives
    // null.
    EXPECT_EQ(tables.getRankAddByStarAndRank(4, 15)->rank, 10);
    EXPECT_EQ(tables.getRankAddByStarAndRank(9, 1), nullptr);
}

TEST_F(ItemTablesTest, ResolveValuesWithFewerThanFiveBands) {
    writeTable("xml/item/equip_dec_grade.xml",
               R"(<decompose_values><value exp="10" des="a"/><value exp="20" des="b"/></decompose_values>)");
    const ItemTables tables;
    // A text holds from its own value up to the next one, and the last has no upper end. Below the
    // first there is none, so 9 is empty. Having two bands must not make the search run past the
    // end.
    for (const auto& [value, text] : {std::pair(9, ""), {10, "a"}, {19, "a"}, {20, "b"}, {999, "b"}}) {
        EXPECT_EQ(tables.getResolveValueDesc(value), text) << value;
    }
    EXPECT_FLOAT_EQ(tables.calculateItemValue(ResolveKind::equipment, 3, 2), 18 * 3);
    EXPECT_FLOAT_EQ(tables.calculateItemValue(resolveKindOf(ItemType::essenceRune), 5, 0), 0);
}

TEST_F(ItemTablesTest, RuneTables) {
    // One row counts: the empty one is dropped, and so is the one with index ahead of level.
    writeTable("xml/item/stone.xml", R"(<t><ant level="25" index="0"/><ant/><ant index="5" level="9"/></t>)");
    writeTable("xml/item/stone_exp.xml", R"(<t><level value="1" star="3" exp="0"/>
        <level exp="100" value="2" star="3"/><level value="3" star="3" exp="250"/></t>)");
    writeTable("xml/item/stone_rank.xml", R"(<t><HPADD_PER><rank level="1" star="5" value="3"/></HPADD_PER>
        <CRITIC_RED><rank value="12" star="3" level="2"/></CRITIC_RED></t>)");
    const StoneTables runes;
    EXPECT_EQ(runes.getStoneArray().size(), 1u);
    EXPECT_EQ(runes.getUnLockLevel(), 25);
    // A position without a row unlocks at 0.
    EXPECT_EQ(runes.getUnLockLevel(3), 0);
    // The row for level 2 has its attributes in another order and is still found, unlike in the
    // other two tables here.
    EXPECT_EQ(runes.getLevelByStarAndExp(3, 249), 2);
    EXPECT_EQ(runes.getLevelByStarAndExp(3, 250), 3);
    // No rows for a star means level 0, not the first level.
    EXPECT_EQ(runes.getLevelByStarAndExp(4, 250), 0);
    // The arguments are level and then star, the reverse of the lookup above.
    EXPECT_EQ(runes.getExpByLevelAndStar(2, 3), 100u);
    // This row has value first and is read. The one for hpPercent has it last and is not, which
    // shows as -1.
    EXPECT_EQ(runes.getAttrValueByTypeAndStarAndLevel(toughness, 3, 2), 12);
    EXPECT_EQ(runes.getAttrValueByTypeAndStarAndLevel(hpPercent, 5, 1), -1);
    EXPECT_GT(runes.getSpecialAttrValueByTypeAndStarAndLevel(hpPercent, 5, 1), 0);
    // What a rune is worth at the start depends on its type as well as its star: three types at
    // star 7 give three amounts, and an essence rune of star 4 gives none.
    EXPECT_EQ(runes.originalExpOf({.itemType = ItemType::experienceRune, .itemStar = 7}), 1800);
    EXPECT_EQ(runes.originalExpOf({.itemType = ItemType::rune2, .itemStar = 7}), 1000);
    EXPECT_EQ(runes.originalExpOf({.itemType = ItemType::essenceRune, .itemStar = 7}), 1500);
    EXPECT_EQ(runes.originalExpOf({.itemType = ItemType::essenceRune, .itemStar = 4}), 0);
}

TEST_F(ItemTablesTest, Suits) {
    writeTable("xml/item/suit.xml", R"(<suits><set id="3" name="s" group="10401,2,3,4,5,6,7">
        <activate needAmount="4"/><activate needAmount="2"><attr type="1" value="5"/></activate></set></suits>)");
    // The manager is asked for only after the table has been written.
    const Vey_SuitTemplate* suit = Vey_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(3);
    ASSERT_TRUE(suit);
    EXPECT_TRUE(suit->isItemInThisSuit(6));
    // A suit has six parts, so the seventh id in the group is ignored.
    EXPECT_FALSE(suit->isItemInThisSuit(7));
    // Parts are numbered from 0 to 5; beyond that the answer is 65535 and not an id from the
    // group.
    EXPECT_EQ(suit->getPartItemIdByType(6), 65535);
    // The written set carries no star, so the 4 has to come from outside this table.
    EXPECT_EQ(suit->getSuitStar(), 4);
    // This lookup wants the exact amount, and no option is for 3 parts. The next one collects all
    // that are reached, which is the option for 2 but not the one for 4.
    EXPECT_EQ(suit->QueryActivateOptionByPartCount(3), nullptr);
    const auto reached = suit->getActivateOptionsByPartCount(3);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0]->activateAttr.at(0).value, 5);
}

TEST_F(ItemTablesTest, ACurrencyIsMarkedByThePictureOfThePrices) {
    const auto markOf = [](uint16_t tid) { return kindMarkPicture(*items().getItemTempleteByID(tid)); };
    EXPECT_EQ(markOf(CurrencyItem::coins), "coin.png");
    EXPECT_EQ(markOf(CurrencyItem::diamonds), "diamond.png");
    EXPECT_EQ(markOf(CurrencyItem::reputation), "medal.png");
    EXPECT_EQ(markOf(ItemId::unionCoin), "currency_union.png");
    EXPECT_EQ(markOf(ItemId::resolveCoin), "currency_resolve.png");
    // Items that are not currencies are marked by their type instead.
    EXPECT_EQ(markOf(sample::ticket), "itemtype_goods.png");
    EXPECT_EQ(markOf(sample::sword4), "itemtype_weapon.png");

    // A price names its currency as rewards and the bag name the item.
    for (const auto& [currency, tid] : {std::pair{Currency::coins, CurrencyItem::coins},
                                        {Currency::diamonds, CurrencyItem::diamonds},
                                        {Currency::reputation, CurrencyItem::reputation},
                                        {Currency::unionCoins, ItemId::unionCoin},
                                        {Currency::resolveCoins, ItemId::resolveCoin}}) {
        // The two names are kept in different tables, so nothing but this check holds them
        // together.
        EXPECT_EQ(Zan_GameInfo::GetConfigValue("currency.xml", static_cast<uint16_t>(currency), "Name"),
                  items().getItemNameByTid(tid));
    }
}

TEST_F(ItemTablesTest, TheSampleRefersOnlyToWhatExists) {
    // Gives 0 for a monster that does not exist, so a star above 0 serves as proof that the
    // reference leads somewhere.
    const auto starOf = [](bool isMonster, uint16_t id) -> int {
        if (!isMonster) return items().getItemQualityByTid(id);
        const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(id);
        return monster ? monster->star : 0;
    };
    for (const auto& [tid, kind] : items().getItemTemplete()) {
        SCOPED_TRACE(tid);
        EXPECT_TRUE(engine::findFrame(kind.icon));
        EXPECT_TRUE(engine::hasPicture(kind.card));
        EXPECT_TRUE(getItemTypeCommon(kind.itemType));
        for (const auto& [type, value] : kind.atrributeMap) {
            EXPECT_TRUE(engine::findFrame(getItemAttributeCommon(type)->queryValue("Icon").toString()));
        }
        if (kind.suitID != 0) {
            const auto* suit = Vey_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(kind.suitID);
            // Checked in both directions: the item names a suit that exists, and that suit lists
            // the item.
            EXPECT_TRUE(suit && suit->isItemInThisSuit(tid));
        }
        if (kind.itemType == ItemType::monsterPiece || isEquipmentPiece(kind.itemType)) {
            // composeItemID is a monster's id for monster pieces and an item's id for equipment
            // pieces, so the type decides where to look.
            const int star = starOf(kind.itemType == ItemType::monsterPiece, kind.composeItemID);
            EXPECT_GT(star, 0);
            // The universal pieces that are counted must be the ones that are spent.
            if (kind.composeCommonMaxNum > 0) EXPECT_EQ(star, kind.itemStar + 1);
        }
    }
    for (const auto* table : {&items().getDailyRewardTemplete(), &items().getLevelRewardTemplete(),
                              &items().getTitleRewardTemplete()}) {
        // An empty table would pass the loop below without a single check.
        EXPECT_FALSE(table->empty());
        for (const RewardTemplete& reward : *table) {
            for (const auto& value : reward.values) {
                // A reward's id is a monster or an item depending on its type, as with the pieces
                // above.
                EXPECT_GT(starOf(value.type == RewardKind::monster, value.valueID), 0) << value.valueID;
            }
        }
    }
}

}  // namespace
