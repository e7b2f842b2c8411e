/*
 * Feeds the shop, golden egg and discount managers raw messages and checks their state, texts and
 * requests, without any page. In the hex strings a request starts with its 16-bit message id, and
 * a reply's fields follow in the order in which they are read. Several replies do not name what
 * they answer, so the managers must remember the last request, and many tests send one first.
 * Reading sent messages also clears them, which separates the steps of a test.
 */
#include <gmock/gmock.h>

#include "Common/text/Zan_TextMgr.h"
#include "Game/shop/data/Vey_DiscountManager.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "desktop/headless/LogWatch.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

namespace {

// These appear in the hex below as 4E39 and 4E35.
constexpr uint16_t limitedGoods = 20025, unlimitedGoods = 20021;

std::vector<int> idsIn(const Zan_ShopInfo& shop) {
    std::vector<int> ids;
    for (const Zan_ShopGoodsItem* goods : shop.goods) ids.push_back(goods->goodsID);
    return ids;
}

class ShopTest : public GameTest {
protected:
    Zan_ShopManager& shop_ = *Zan_ShopManager::getInstance();
    Vey_GoldenEggInterface& egg_ = *Vey_GoldenEggInterface::getInstance();
    Vey_DiscountManager& discounts_ = *Vey_DiscountManager::getInstance();
};

TEST_F(ShopTest, RequestsHaveTheirBytes) {
    shop_.cs_shop_buy_num();
    shop_.buyResolveGoods();
    shop_.cs_shop_encounter();
    shop_.cs_shop_refresh(6666);
    shop_.cs_shop_family_limit_info();
    shop_.cs_shop_family_lilmit_buy(3);
    // For example 29D0 is message 10704, followed by shop 10000, goods 20031 and a count of one
    // byte. 1A0A is shop 6666.
    EXPECT_EQ(sentHex(), "29CD | 29D0 2710 4E3F 01 | 29D6 | 29E0 1A0A | 29E2 | 29E4 03");
    shop_.cs_box_item(0x55F1);
    shop_.cs_box_shop(24100, DrawKind::tenByDiamonds);
    shop_.cs_box_shop_info();
    shop_.cs_box_get_spirit_equip_count();
    shop_.cs_box_item_multi(0x55F1, 10);
    shop_.cs_box_free_info();
    shop_.cs_box_free_open(FreeDrawKind::trainerEquipment);
    EXPECT_EQ(sentHex(), "2EE1 55F1 | 2EE3 00005E24 02 | 2EE7 | 2EEB | 2EED 55F1 0A | 2EEF | 2EF1 64");
    EXPECT_EQ(std::pair(shop_.getLastBoxID(), shop_.getLastBoxType()),
              std::pair(24100, DrawKind::oneByDiamonds));
    egg_.cs_goldenegg_roleinfo();
    egg_.cs_goldenegg_shop();
    egg_.cs_goldenegg_open();
    discounts_.on_LoadingScene();
    // Loading the scene asks for two lists, the discount activities and the panic offers.
    EXPECT_EQ(sentHex(), "5273 | 5275 | 5278 | 4F4D | 4FB1");
}

// Codes that a table does not list still get a text, such as 7 for message 10721. The fields after
// the code matter only where a refusal carries some.
TEST_F(ShopTest, RefusalsHaveTheirTexts) {
    const std::tuple<MessageId, const char*, std::string> cases[] = {
        {10705, "02", getText("10000096")},
        {10705, "09", getText("60000021")},
        {10705, "0C", getText("50000141")},
        {10705, "0D", getText("60000002")},
        {10721, "02", "钻石不足"},
        {10721, "07", "未知错误"},
        {10725, "06", getText("50000118")},
        {12002, "02", "开启失败,道具不足."},
        {12002, "00", "开启失败.!"},
        {12018, "03", getText("20000200")},
        {20311, "04", getText("30000013")},
        {20316, "04", getText("30000014")},
        {20316, "02", getText("30000015")},
        {21104, "05", getText("50000135")},
        {21104, "08", "亲爱的训练师请砸慢点"},
        {21110, "02 00000009", getText("50000139")},
        {12018, "02", getText("20000220")},
    };
    for (const auto& [id, fields, text] : cases) {
        // The answer to a purchase names no goods, so one has to be out before the answer comes.
        if (id == ShopBuyResult::id) shop_.cs_shop_buy(ShopId::general, unlimitedGoods, 1);
        receiveHex(id, fields);
        EXPECT_EQ(toastText(), text) << id << " " << fields;
    }
    // A refused free draw makes the manager ask for the free draws' times again.
    EXPECT_THAT(sentIds(), Contains(BoxFreeInfo::id));
    // The shop's end time is taken over from the refusal as well.
    EXPECT_EQ(egg_.getShopEndTime(), 9);
    for (const ResultTexts table : {ResultTexts(shopBuyFailures), ResultTexts(shopFamilyLimitBuyFailures),
                                    ResultTexts(goldenEggSmashFailures)}) {
        for (const ResultText& row : table) EXPECT_NE(resultText(table, row.code), "");
    }
}

// The limited goods start with 1 of 3 bought, the unlimited ones with 99 and can still be bought.
// A refusal adds nothing and drops the purchase; the success adds 2 and makes it 3.
TEST_F(ShopTest, PurchasesCountUpToTheLimit) {
    receiveHex(10702, "0002 2710 4E39 0001 FFFF 02  2710 4E35 0063 0000 00");
    const Zan_ShopGoodsItem& goods = *shop_.getShopGoodsItemInShop(ShopId::general, limitedGoods);
    EXPECT_EQ(std::tuple(goods.buyNum, goods.realBuyNum, goods.refreshType), std::tuple(3, 1, 2));
    EXPECT_TRUE(shop_.shopGoodsCanBuy(ShopId::general, unlimitedGoods));

    shop_.cs_shop_buy(ShopId::general, limitedGoods, 2);
    receiveHex(10705, "03");
    EXPECT_EQ(goods.realBuyNum, 1);
    shop_.cs_shop_buy(ShopId::general, limitedGoods, 2);
    EXPECT_TRUE(isWaiting());
    receiveHex(10705, "01 0000");
    EXPECT_EQ(toastText(), "购买成功");
    // With no purchase out a success changes nothing, otherwise the count would become 5.
    receiveHex(10705, "01 0000");  // The adventure's.
    EXPECT_EQ(goods.realBuyNum, 3);

    sentIds();
    // At 3 of 3 the manager refuses by itself, so there is a toast but no message.
    shop_.cs_shop_buy(ShopId::general, limitedGoods, 1);
    EXPECT_EQ(toastText(), "购买次数已达到上限.");
    EXPECT_THAT(sentIds(), IsEmpty());
    EXPECT_FALSE(shop_.shopGoodsCanBuy(shop_.getShopGoodsItemByID(40001))) << "it needs VIP 1";
}

TEST_F(ShopTest, ARollSellsEachGoodsOnce) {
    // Shop 50000 gets goods 20021 and shop 6666 gets 6001, 1 and 6002. The table has no goods 1,
    // so that entry is left out. The last number is the price of a refresh in union coins, 0x32 =
    // 50.
    receiveHex(10711, "0002 C350 00000100 0001 4E35  1A0A 00000200 0003 1771 0001 1772  00000032");
    EXPECT_THAT(idsIn(shop_.getMysteryShop()), ElementsAre(6001, 6002));
    EXPECT_EQ(shop_.getMysteryShop().refreshsec, 0x200u);
    EXPECT_EQ(shop_.getUnionCoinRefresh(), 50u);

    // Goods in a rolled shop sell once. Shops that list the same goods point to one record, so
    // selling them out here closes them in the general shop too, until the next roll opens them
    // again.
    shop_.cs_shop_buy(ShopId::unionRolled, unlimitedGoods, 1);
    receiveHex(10705, "01 0000");
    EXPECT_EQ(toastText(), "");
    EXPECT_FALSE(shop_.shopGoodsCanBuy(ShopId::general, unlimitedGoods)) << "the record is shared";
    receiveHex(10721, "01 0001 C350 00000300 0001 4E35");
    EXPECT_TRUE(shop_.shopGoodsCanBuy(ShopId::unionRolled, unlimitedGoods));

    receiveHex(10730, "04D2 00000400 0001 1773");
    EXPECT_THAT(idsIn(*shop_.getShopInfoByID(6666)), ElementsAre(6003));
}

TEST_F(ShopTest, ShortMysteryListsAndGoodsTheTableLacksAreToldOnceAndCounted) {
    // Made before the messages whose log lines it has to catch.
    const desktop::LogWatch log;
    // Two mystery lists of two goods that the table lacks, then the union shop's of one.
    receiveHex(10711,
               "0003 1A0A 00000100 0002 0001 0002  1A0A 00000200 0002 0003 0004  C350 00000300 0001 0005"
               "00000032");
    EXPECT_TRUE(log.contains("can't find goods id: 1"));
    EXPECT_FALSE(log.contains("can't find goods id: 3") || log.contains("can't find goods id: 5"));
    // Two, two and one make 5, yet only the first is named, which keeps a bad list from flooding
    // the log.
    EXPECT_TRUE(log.contains("the shops' lists hold 5 goods that the table lacks"));
    EXPECT_EQ(std::ranges::count(log.lines(), "[错误:] 神秘商店物品商量只能是8个"), 1);
    EXPECT_TRUE(log.contains("2 of the mystery shop's lists are not of 8 goods"));
    EXPECT_EQ(shop_.getMysteryShop().refreshsec, 0x200u) << "the last list replaces the others";
}

TEST_F(ShopTest, BoughtCountsOfGoodsThatNoShopListsAreToldInOneLine) {
    const desktop::LogWatch log;
    // Goods 1 and 2 in the general shop, which lists neither; the limited goods, which it does; a shop that
    // is none.
    receiveHex(10702,
               "0004 2710 0001 0001 0000 00  2710 4E39 0001 0000 02  2710 0002 0001 0000 00"
               "  0007 0003 0001 0000 00");
    EXPECT_EQ(shop_.getShopGoodsItemInShop(ShopId::general, limitedGoods)->realBuyNum, 1);
    EXPECT_TRUE(log.contains("can't find Goods:1 in Shop:10000"));
    EXPECT_FALSE(log.contains("can't find Goods:2") || log.contains("can't find Goods:3"));
    EXPECT_TRUE(log.contains("the bought counts name 3 goods that their shops do not list"));
}

TEST_F(ShopTest, LimitedUnionGoodsNameWhatWasBought) {
    receiveHex(10723,
               "01 0001 07 02 0005 0001 00C8 00000000 00000000 00000000 00000000 00000000"
               "0001 4E21 0001 00 0003 0000");
    // The success holds no goods id, so the manager has to remember 7 to name the reward and to
    // raise the bought count from 1 to 2.
    shop_.cs_shop_family_lilmit_buy(7);
    receiveHex(10725, "01");
    EXPECT_EQ(toastText(), "购买成功，获得精灵球*3");
    EXPECT_THAT(*shop_.getUnionShopGoodsFomeID(7), FieldsAre(7, 2, 5, 2, 200, _));
    // A failed list leaves no goods behind, and a lookup then gives null.
    receiveHex(10723, "02");
    EXPECT_FALSE(shop_.getUnionShopGoodsFomeID(7));
}

TEST_F(ShopTest, SummonBoxesAreFilledByPosition) {
    receive(BoxShopInfoReply{{{1}, {2}, {3}, {4}}});
    receiveHex(12008, "0001 0009 00000010 00000020 02 00000050 00000100");
    // The nine numbers do not come in plain threes: the first two boxes get their first number
    // from the front, 1 and 2, then a pair each, 3 4 and 5 6. The third box has 7 8 9 together.
    receiveHex(12012, "00000001 00000002 00000003 00000004 00000005 00000006 00000007 00000008 00000009");
    const auto counts = [&](SummonBox box) -> SummonCounts { return shop_.getBoxTemplete(box); };
    EXPECT_THAT(SummonPrices(shop_.getBoxTemplete(SummonBox::monster)), FieldsAre(9, 16, 32, true, 80, 256));
    EXPECT_EQ(shop_.getBoxTemplete(SummonBox::trainerEquipment).ID, 3);
    EXPECT_THAT(counts(SummonBox::monster), FieldsAre(1, 3, 4));
    EXPECT_THAT(counts(SummonBox::equipment), FieldsAre(2, 5, 6));
    EXPECT_THAT(counts(SummonBox::trainerEquipment), FieldsAre(7, 8, 9));

    setServerTime(0x30);
    receiveHex(12016, "0000001F 00000020 00000021 00000010");
    EXPECT_TRUE(shop_.isFreeDrawReady(SummonBox::monster));
    EXPECT_FALSE(shop_.isFreeDrawReady(SummonBox::equipment));
}

// A draw that no page took is not shown as the next one's.
TEST_F(ShopTest, EachDrawReplacesTheRewardsThatNoPageTook) {
    // An item packs its id and count into 32 bits: 0x00C8 is 200, the low half is 3. Showing it
    // takes it from the list, and the two that remain must vanish with the next draw.
    receiveHex(12004, "01 0003 06 00C80003 09 00000001 01 00000001");
    EXPECT_THAT(shop_.showRewardFromArray(), Optional(FieldsAre(RewardKind::item, 200, 3)));
    receiveHex(12018, "01 0001 02 000001F4");
    // Kind 2 is an amount without an item, 0x1F4 = 500, and is turned into item 20008 so that it
    // can be shown like the others.
    EXPECT_THAT(shop_.takeRewardArray(), ElementsAre(FieldsAre(RewardKind::item, 20008, 500)));
    EXPECT_FALSE(shop_.showRewardFromArray());

    // Title and content are replaced by the second message, while the rewards of both are
    // collected.
    receiveHex(12019, "0001 41 0001 42 0001 07 0FAA0001");
    receiveHex(12019, "0001 43 0001 44 0001 01 00000005");
    EXPECT_EQ(shop_.getMysteryBoxTitle() + shop_.getMysteryBoxContent(), "CD");
    EXPECT_THAT(shop_.getMysteryBoxArray(), SizeIs(2));
}

// The reply breaks off inside its fields. The fault is recorded, but the flags that block another
// opening must still be cleared, or the player could open nothing more, and no half-read reward is
// kept.
TEST_F(ShopTest, AShortReplyStillEndsTheOpening) {
    shop_.cs_box_item(22001);
    receiveHex(12002, "01 0001 01 00000005");
    EXPECT_THAT(takeReplyFaults(), SizeIs(1));
    EXPECT_FALSE(shop_.getIsClick() || shop_.getIsInOpenItem() || isWaiting());
    EXPECT_THAT(shop_.getRewardArray(), IsEmpty());
}

TEST_F(ShopTest, EggGoodsBecomeShopGoodsAndCountTheirPurchases) {
    // Five 32-bit amounts of zero, 20 bytes.
    const std::string noAmounts(40, '0');
    // The goods id is cut to 16 bits, so 0x00010005 becomes 5. FFFFFFFF is -1, no limit. The shop
    // number 0xCF09 puts the first goods in the egg shop; the second, with 7, goes to the score
    // shop.
    receiveHex(21110, "01 0002  00010005" + noAmounts +
                          "0001 4E21 0001 00 0002 0000 0000001E 0C FFFFFFFF 7FFFFFFF 0000CF09"
                          "00000005" +
                          noAmounts + "0000 0000 00000001 01 00000003 00000001 00000007  00000100");
    ASSERT_THAT(egg_.getEggShopArray(), SizeIs(1));
    ASSERT_THAT(egg_.getScoreShopArray(), SizeIs(1));
    const Zan_ShopGoodsItem &first = egg_.getEggShopArray()[0], &second = egg_.getScoreShopArray()[0];
    EXPECT_EQ(std::tuple(first.goodsID, first.buyNum, first.price), std::tuple(5, -1, 30));
    EXPECT_THAT(first.rewards, ElementsAre(FieldsAre(1, 20001, 2, 0, 0)));
    EXPECT_TRUE(Zan_ShopGoodsReward::from({RewardKind::monster, 4010, 1}).isMonster());

    // Counts for the score shop, 0xCF0A, are taken only while a purchase is out. The 9 is ignored
    // now, and the 2 below is accepted.
    receiveHex(10702, "0001 CF0A 0005 0009 0000 00");
    EXPECT_EQ(second.realBuyNum, 1) << "no purchase is out";
    shop_.cs_shop_buy(ShopId::egg, 5, 2);
    receiveHex(10702, "0001 CF0A 0005 0002 0000 00");
    receiveHex(10705, "01 0000");
    // The first goods had already been bought INT32_MAX times, so adding 2 must stop there and not
    // overflow.
    EXPECT_EQ(std::pair(first.realBuyNum, second.realBuyNum), std::pair(INT32_MAX, 2));
}

TEST_F(ShopTest, TheEggShowsWhileItRunsAndASmashReplacesTheScore) {
    // An end of 0x101 is one second ahead and shows the egg; 0x100 is now and hides it. Status 3
    // hides it even with time left.
    setServerTime(0x100);
    for (const auto& [fields, shown] : {std::pair{"01 00000101", true},
                                        {"02 00000101", true},
                                        {"01 00000100", false},
                                        {"03 00000101", false}}) {
        receiveHex(21113, fields);
        EXPECT_EQ(egg_.allowShow(), shown) << fields;
    }
    receiveHex(21108, "00000010 00000200 0001 00000007");
    // Code 6 also brings a result: the score is set to 0x12, not added to the earlier 0x10. The
    // end time stays that of message 21108.
    receiveHex(21104, "06 00000012 0001 06 7D140001");
    EXPECT_THAT(egg_.getRewardArray(), ElementsAre(FieldsAre(RewardKind::item, 32020, 1)));
    // A failure empties the rewards, so that old ones are not shown again, but leaves the score.
    receiveHex(21104, "04");
    EXPECT_THAT(egg_.getRewardArray(), IsEmpty());
    EXPECT_EQ(std::pair(egg_.getScore(), egg_.getScoreEndTime()), std::pair(0x12u, 0x200));
}

TEST_F(ShopTest, ADiscountIsClaimedOnlyWhileItsOffersAreKnown) {
    receiveHex(20302, "01 0001 00000001 00000002 0000000000000003 0000000000000004 02 00000005");
    EXPECT_THAT(discounts_.getActivities(), ElementsAre(FieldsAre(1, 2, 3, 4, DiscountType::exchange, 5)));
    receiveHex(20302, "00");
    EXPECT_THAT(discounts_.getActivities(), IsEmpty());
    // Each list, even an empty one, makes the manager ask for both kinds of offers.
    EXPECT_EQ(sentHex(), "4F50 | 4F58 | 4F50 | 4F58");

    // An empty price or reward takes 28 bytes.
    const std::string nothing(56, '0');
    receiveHex(20305, "01 0001 41 0001 00000007" + nothing + nothing + "00000001 00000003 00000009");
    receiveHex(20313, "01 0001 42 0001 00000008 0000012C" + nothing + "00000000 00000001 0000000A");
    discounts_.cs_discount_exchange(7);
    discounts_.cs_discount_pay_activity(8);
    receiveHex(20316, "01 00000000 00000000 0000");
    // A claim sends the activity's id before the offer's, so it can be built only after the offers
    // have come: 9 and 7, then 10 and 8.
    EXPECT_EQ(sentHex(), "4F56 00000009 00000007 | 4F5B 0000000A 00000008");
    EXPECT_THAT(discounts_.getPayConfig().offers, ElementsAre(FieldsAre(8, 300, _, 0, 1)));
    receiveHex(20311, "01 00000000 00000000 0001 01 00000005");
    // The count of exchanges goes from 1 to 2 on the spot, and the activity list is asked for once
    // more.
    EXPECT_EQ(discounts_.getExchangeConfig().offers.at(0).times, 2u);
    EXPECT_EQ(sentHex(), "4F4D");

    // The failure drops the offers but keeps the activity's id. Exchange 7 is no longer known and
    // is refused without a message.
    receiveHex(20305, "00");
    discounts_.cs_discount_exchange(7);
    EXPECT_EQ(toastText(), getText("30000015"));
    EXPECT_THAT(sentIds(), IsEmpty());
    EXPECT_EQ(discounts_.getExchangeConfig().activityID, 9u);
}

TEST_F(ShopTest, PanicOffersAreSortedAndSurviveAFailure) {
    // The price is 28 bytes: an empty amount, 0x64 = 100 diamonds and 40 digits of zeros. The 56
    // digits after it are an empty reward.
    receiveHex(20402, "01 0001 00000003 0000000000000064" + std::string(40 + 56, '0') +
                          "00000001 00000002 00000003 0000000000000004 0000000000000005 0001 41");
    const auto price = Field(&p_sell_reward_unit::goldNum, 100);
    EXPECT_THAT(discounts_.getPanicOffers(), ElementsAre(FieldsAre(3, price, _, 1, 2, 3, 4, 5)));
    // Arriving as 3, 9, 5, the offers are kept with the highest id first. The failed reply that
    // follows leaves the list as it was.
    receive(PanicBuyInfoReply{1, {{3}, {9}, {5}}});
    receiveHex(20402, "02");
    const auto withId = [](uint32_t id) { return Field(&p_panic_buy_config::ID, id); };
    EXPECT_THAT(discounts_.getPanicOffers(), ElementsAre(withId(9), withId(5), withId(3)));
}

}  // namespace
