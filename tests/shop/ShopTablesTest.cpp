/*
 * Checks the tables behind the shop and the recharge page. The samples are tested for entries that
 * point at items or monsters which do not exist, and small tables written by a test show how the
 * reader treats odd input. ShopTables reads its files when it is constructed, so a test writes
 * them first.
 */
#include "Game/shop/data/ShopTables.h"

#include <gmock/gmock.h>

#include "Common/GameHooks.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/PayTables.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

namespace {

using ShopTablesTest = GameTest;

// Items and monsters have separate tables, so an id means something only together with its kind.
bool exists(bool isMonster, uint32_t id) {
    if (isMonster) return Zan_GerManager::getInstance()->getGerTempleteByID(id);
    return ItemManager::getInstance()->getItemTempleteByID(id);
}

TEST_F(ShopTablesTest, TheSamplesSellOnlyWhatExists) {
    const ShopTables tables;
    EXPECT_THAT(tables.shops, Each(Field(&Zan_ShopInfo::goods, Not(IsEmpty()))));
    for (const Zan_ShopGoodsItem& goods : tables.goodsItems) {
        EXPECT_TRUE(goods.price > 0 && !goods.rewards.empty()) << goods.goodsID;
        for (const auto& line : goods.rewards)
            EXPECT_TRUE(exists(line.isMonster(), line.rewardValue)) << goods.goodsID;
    }
    // Type 1 is an item; other types are looked up as monsters.
    for (const auto& gift : PayTables::load(0).firstPayGifts)
        EXPECT_TRUE(exists(gift.type != 1, gift.id)) << gift.id;
    EXPECT_THAT(tables.unionGoodsSellTypes.at(0),
                FieldsAre(1, "union_sale_1.png", "union_goods_1.png", "union_shop.plist"));
}

// An attribute out of its expected order reads as 0, as BuyNum and OldPrice do here. The id keeps
// 16 bits, so 65537 becomes 1. Entries without attributes are dropped, the names of the reward
// elements do not matter, and of two rows with the same type the later wins.
TEST_F(ShopTablesTest, AttributesCountOnlyInOrder) {
    writeTable("xml/shop/goods.xml", R"(<x><GoodsItem/>
        <GoodsItem GoodsID="65537" Star="2" Price="5" BuyNum="3" OldPrice="9"><a/><b RewardValue="7"/></GoodsItem></x>)");
    writeTable("xml/shop/shop.xml", "<x/>");
    writeTable("xml/shop/shop_buy_coin.xml", R"(<x><buy type="1" value="2"/><buy type="1" value="3"/></x>)");
    const ShopTables tables;
    ASSERT_THAT(tables.goodsItems, SizeIs(1));
    const Zan_ShopGoodsItem& goods = tables.goodsItems[0];
    EXPECT_EQ(std::tuple(goods.goodsID, goods.price, goods.buyNum, goods.oldPrice), std::tuple(1, 5, 0, 0));
    EXPECT_THAT(goods.rewards, ElementsAre(FieldsAre(0, 7, 0, 0, 0)));
    EXPECT_EQ(tables.shopBuyValues.at(1).value, 3);
}

TEST_F(ShopTablesTest, AChannelGetsItsOwnOffers) {
    for (const auto& [srcType, dearest] : {std::pair{0, 1000}, {76, 500}, {67, 200}, {1, 648}, {92, 648}}) {
        const PayTables tables = PayTables::load(srcType);
        EXPECT_EQ(tables.offers.back().price, dearest) << srcType;
        EXPECT_EQ(tables.offers.front().price, 6);
        EXPECT_THAT(tables.firstPayText, StartsWith("首充"));
    }
    // Channel 67 stops at a price of 200, so its table has 1002 but not 1006, and the latter has
    // no price at all.
    bridge().answers["getSrcType"] = 67;
    EXPECT_EQ(hooks::payPrice(1002), 30);
    EXPECT_EQ(hooks::payPrice(1006), std::nullopt);
}

// The position is the id mod 1000, from 1 to 32. 1000 gives 0 and 1033 gives 33, and neither
// counts as bought whatever the mask.
TEST_F(ShopTablesTest, AnOfferIsBoughtByTheBitOfItsId) {
    EXPECT_TRUE(Zan_PayTemplete{1002}.isBought(0b10));
    EXPECT_FALSE(Zan_PayTemplete{1001}.isBought(0b10));
    EXPECT_TRUE(Zan_PayTemplete{32}.isBought(1u << 31));
    EXPECT_FALSE(Zan_PayTemplete{1000}.isBought(~0u) || Zan_PayTemplete{1033}.isBought(~0u));
}

}  // namespace
