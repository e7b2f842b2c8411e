/*
 * Feeds server replies, as hex bytes or reply structs, to the exploration manager and checks what
 * it keeps, requests and tells the player. The fixture holds the shared manager and sets the
 * server clock to 1000, so the close times in the replies are read against that number. Reading
 * the sent requests also clears them, which lets a test check one step after another. The final
 * test needs no fixture, because it calls rules on plain values.
 */
#include "Game/items/data/ItemManager.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/player/data/Zan_NotificationManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/AdventureRules.h"
#include "Game/pve/data/Zan_ExplorerManager.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace testing;

class AdventureTest : public GameTest {
protected:
    AdventureTest() {
        setServerTime(1000);
        // Clears the record, so requests made during set-up do not appear in a test's first check.
        sentIds();
    }

    std::vector<int> held() const {
        std::vector<int> ids;
        for (const Zan_ExplorerData* encounter : explorer_.getExplorerArray()) ids.push_back(encounter->id);
        return ids;
    }

    // Chapter 501 must be initialised before this is called, because the returned pointer is
    // dereferenced here.
    std::vector<int> dungeonStates() const {
        std::vector<int> states;
        for (const auto& dungeon : *explorer_.getDungeonArrayByChapterID(501))
            states.push_back(dungeon.state);
        return states;
    }

    // Bound before the constructor body runs, so the manager already exists when the clock is set.
    Zan_ExplorerManager& explorer_ = *Zan_ExplorerManager::getInstance();
};

TEST_F(AdventureTest, Requests) {
    explorer_.cs_explore_one();
    explorer_.cs_explore_all();
    explorer_.cs_explore_list();
    explorer_.cs_explore_auto_explore_check();
    explorer_.cs_explore_dungeon_list(501);
    explorer_.cs_explore_challenge_encounter(5001);
    explorer_.cs_explore_giveup_encounter(501);
    explorer_.cs_explore_encounter_pass_reward(501);
    // Numbers are big-endian hex: 2905 is request 10501, 01F5 is chapter 501 and 1389 is encounter
    // 5001.
    EXPECT_EQ(sentHex(), "2905 | 2924 | 2910 | 2916 | 2908 01F5 | 290B 1389 | 290E 01F5 | 2918 01F5");
    explorer_.cs_shop_buy_num();
    explorer_.cs_shop_encounter();
    explorer_.cs_shop_refresh(6666);
    explorer_.cs_shop_buy(6666, 7, 2);
    EXPECT_EQ(sentHex(), "29CD | 29D6 | 29E0 1A0A | 29D0 1A0A 0007 02");
}

TEST_F(AdventureTest, AnExplorationKeepsKnownEncountersOnlyOnResultOne) {
    // Two encounters: 0259 is 601, closing at 0640 (1600) and collecting until 03F2 (1010); 270F
    // is 9999, which is never kept. The tail decodes to 50, 80, 300 and crit 4.
    const std::string found =
        "0002 0259 00000640 000003F2 02  270F 00000640 00000000 00  00000032 00000050 0000012C 04";
    const auto unkept = decoded<ExploreOneResult>(bytesOf("06" + found));
    EXPECT_EQ(std::tuple(unkept.roleExp, unkept.gerExp, unkept.coin, unkept.crit),
              std::tuple(50u, 80u, 300u, 4));
    // Result 06 carries the same decodable payload, yet nothing is kept and no box opens.
    explorer_.sc_explore_one(unkept);
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_EQ(boxText(), "");

    explorer_.sc_explore_one(decoded<ExploreOneResult>(bytesOf("01" + found)));
    EXPECT_THAT(held(), ElementsAre(601));
    const Zan_ExplorerData& purse = *explorer_.getExplorerDataByID(601);
    EXPECT_EQ(std::tuple(purse.closeTime, purse.collectEndTime, purse.isCollected),
              std::tuple(1600, 1010, true));

    explorer_.sc_explore_one({.result = 3});
    EXPECT_THAT(boxText(), HasSubstr("探险次数不足"));
}

TEST_F(AdventureTest, NoticesComeThreeMinutesBeforeTheCloseOrElseAtIt) {
    // At clock 1000, 601 closes in 600 seconds, so its notice is due after 600 - 180 = 420. 501
    // closes in 100, less than three minutes, so its notice falls at the close itself. 602 closed
    // at 999 and gets none.
    receive(ExploreListReply{{{501, 1100}, {601, 1600}, {602, 999}, {701, 1600}}});
    // Removal by chapter id also takes away the notice of 701. Message 10509 drops 501 from the
    // held list, but its notice is still scheduled below.
    explorer_.removeExplorerByChapterId(701);
    receiveHex(10509, "01F5");
    EXPECT_THAT(held(), ElementsAre(601, 602));
    engine::settings().setBool(SettingKey::adventure, true);
    bridge().calls.clear();
    Zan_NotificationManager::getInstance()->loadTips();
    EXPECT_THAT(bridge().calls, ElementsAre(ContainsRegex("chapter501type1closetime.*, 100,"),
                                            ContainsRegex("chapter601type4closetime.*, 420,")));

    // A new list replaces the old one. The record of 601 can still be looked up among all data,
    // with its close time back at 0.
    receive(ExploreListReply{{{602, 5000}}});
    EXPECT_THAT(held(), ElementsAre(602));
    EXPECT_EQ(explorer_.getExplorerInAllDataByID(601)->closeTime, 0);
}

TEST_F(AdventureTest, TheDungeonAfterTheLastClearedGetsTheServersState) {
    // Chapter 501 is not initialised yet, so the reply is only logged.
    receiveHex(10505, "01F5 0000 01");
    EXPECT_TRUE(logged("sc_battle_info error chapterID:501"));
    ASSERT_TRUE(explorer_.initDungeonsByChapterID(501));

    // A reply lists dungeon ids with scores, then one state, here 07. Ids 1389 to 138B are 5001 to
    // 5003. A score above 0 gives state 0, the next dungeon takes 7 and later ones get 100, so
    // scores 3 and 0 give 0, 7, 100. With all three cleared the 7 is used nowhere, and the unknown
    // id FFFF counts for nothing.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"0000", {7, 100, 100}},
        {"0002 1389 03 138A 01", {0, 0, 7}},
        {"0002 1389 03 138A 00", {0, 7, 100}},
        {"0003 1389 03 138A 03 138B 03", {0, 0, 0}},
        {"0001 FFFF 03", {7, 100, 100}},
    };
    for (const auto& [scores, states] : cases) {
        receive(ExploreListReply{});
        receiveHex(10505, "01F5" + scores + "07");
        EXPECT_EQ(dungeonStates(), states) << scores;
    }

    // A chapter without dungeons has no place for the server's state, and the reply must still be
    // accepted. Removal succeeds once and then reports false.
    writeTable("xml/chapter/chapter_9.xml", "<Dungeons/>");
    ASSERT_TRUE(explorer_.initDungeonsByChapterID(9));
    receiveHex(10505, "0009 0000 01");
    EXPECT_TRUE(explorer_.removeDungeonsByChapterID(9));
    EXPECT_FALSE(explorer_.removeDungeonsByChapterID(9));
}

TEST_F(AdventureTest, LimitsAndRewards) {
    // This is the default that holds until the limits arrive from the server.
    EXPECT_EQ(explorer_.getAutoExplorerLevelLimit(), 25);
    receiveHex(10519, "02 001E 05 002D");
    EXPECT_EQ(std::tuple(explorer_.getAutoExplorerVipLimit(), explorer_.getAutoExplorerLevelLimit(),
                         explorer_.getOneKeyExplorerVipLimit(), explorer_.getOneKeyExplorerLevelLimit()),
              std::tuple(2, 30, 5, 45));

    receiveHex(10534, "00 00000009  0000012C 00000000 00000000 00000000 00000000 0000 0000");
    // A reply of 01 brings no reward and leaves the stored one, with its 300 coins, in place.
    receiveHex(10534, "01");
    EXPECT_EQ(explorer_.getExploreAllReward().coin, 300u);

    receiveHex(10521, "02");
    EXPECT_THAT(boxText(), HasSubstr("没有这个章节"));
    receiveHex(10521, "00");
    EXPECT_THAT(boxText(), HasSubstr("没有全部通过"));
    receiveHex(10521, "01");
    EXPECT_EQ(boxText(), "");
}

TEST_F(AdventureTest, EachCurrencyIsComparedWithItsOwnBalance) {
    Zan_RoleData::getInstance();
    // Balances are chosen so that currency kind n holds n * 10: kind 1 is gold 4 plus bonus 6,
    // kind 4 is the 40 used, kind 11 is 110 points. Mixing up two balances would therefore fail.
    // An exact match is enough, one more is not.
    receive(RoleInfoReply{{.uid = 1,
                           .level = 1,
                           .coin = 20,
                           .reputation = 30,
                           .gold = 4,
                           .goldBonus = 6,
                           .goldUsed = 40,
                           .unionCoin = 60,
                           .resolveCoin = 90,
                           .honor = 100,
                           .pvpPoint = 110}});
    for (const int kind : {1, 2, 3, 4, 6, 9, 10, 11}) {
        EXPECT_TRUE(Zan_ShopManager::isEngouCost(Currency(kind), kind * 10)) << kind;
        EXPECT_FALSE(Zan_ShopManager::isEngouCost(Currency(kind), kind * 10 + 1)) << kind;
    }
    // An unhandled kind is refused even at a cost of 0.
    EXPECT_FALSE(Zan_ShopManager::isEngouCost(Currency(5), 0));
}

TEST_F(AdventureTest, AShopOpensWithItsFirstGoodsAndCountsItsOwnPurchases) {
    // Neither shop opens: 1A0A (6666) comes without goods, and C350 (50000) is not one the manager
    // keeps.
    receiveHex(10711, "0002 1A0A 00000800 0000  C350 00000800 0001 0009  00000032");
    EXPECT_THAT(held(), IsEmpty());
    receiveHex(10713, "1A0A 00000900 0002 0007 0008");
    // The shop is already open, so this reply changes neither its goods nor its close time of
    // 0x900.
    receiveHex(10713, "1A0A 00000A00 0001 0001");
    EXPECT_THAT(held(), ElementsAre(6666));
    const Zan_ExplorerShop& shop = *explorer_.getGerShop();
    EXPECT_EQ(shop.closeTime, 0x900);

    // Purchase counts name their shop: 2 of goods 7 belong to 6666, while the 5 of goods 8 belong
    // to 22B8 (8888) and must not be counted here.
    receiveHex(10702, "0002 1A0A 0007 0002 0000 01  22B8 0008 0005 0000 01");
    EXPECT_TRUE(shop.isInit);
    explorer_.cs_shop_buy(6666, 7, 1);
    receiveHex(10705, "01 0001 06 4E230001");
    // One request is pending, so only the first success counts: 2 + 1 = 3. This second one adds
    // nothing.
    receiveHex(10705, "01 0000");
    EXPECT_THAT(shop.shopItems, ElementsAre(FieldsAre(7, 3), FieldsAre(8, 0)));

    // A refusal is told only while a purchase is pending, hence silence here and a box after the
    // next request.
    receiveHex(10705, "07");
    EXPECT_EQ(boxText(), "");
    explorer_.cs_shop_buy(6666, 7, 1);
    receiveHex(10705, "07");
    EXPECT_THAT(boxText(), AllOf(HasSubstr("探险"), HasSubstr("vip等级不足"), HasSubstr("关闭")));

    receive(ExploreListReply{});
    EXPECT_FALSE(explorer_.getGerShop());
    // The empty list dropped the shop, so it opens anew with a count of 0.
    receiveHex(10730, "1A0A 00000B00 0001 0007");
    EXPECT_THAT(explorer_.getGerShop()->shopItems, ElementsAre(FieldsAre(7, 0)));
}

TEST_F(AdventureTest, OnlyARefreshOfItsOwnShopsUsesATicket) {
    const ItemManager& items = *ItemManager::getInstance();
    receive(ItemNew{{{{.itemUID = 1, .itemID = ItemId::refreshTicket, .itemNumber = 5}}}});
    // C350 is not kept, so the refresh costs nothing.
    receiveHex(10721, "01 0001 C350 00000800 0001 0009");
    receiveHex(10730, "C350 00000800 0001 0009");
    EXPECT_FALSE(explorer_.getItemShop());
    EXPECT_EQ(items.getItemEntityCount(ItemId::refreshTicket), 5u);

    // One ticket goes for each of the two shops opened: 5 - 2 = 3.
    receiveHex(10721, "01 0002 1A0A 00000800 0001 0001  22B8 00000800 0001 0002");
    EXPECT_THAT(held(), ElementsAre(6666, 8888));
    EXPECT_EQ(items.getItemEntityCount(ItemId::refreshTicket), 3u);
    receiveHex(10721, "02");
    EXPECT_EQ(toastText(), "钻石不足");
}

TEST(AdventureRules, OnlyALevyOfCoinsHasToRipen) {
    // The clock is fixed at 1000, and endsIn is the number of seconds left until collection ends.
    const auto ready = [](uint8_t type, uint32_t collectType, int32_t endsIn) {
        Zan_ExplorerData encounter;
        encounter.type = type;
        encounter.collectType = collectType;
        encounter.collectEndTime = 1000 + endsIn;
        return isReadyToCollect(encounter, 1000);
    };
    // A levy of type 20007 is ready from 15 seconds before its end, so 16 is too early. With
    // collect type 1 even 500 seconds left do not matter.
    EXPECT_TRUE(ready(EncounterType::levy, 20007, 15));
    EXPECT_FALSE(ready(EncounterType::levy, 20007, 16));
    EXPECT_TRUE(ready(EncounterType::levy, 1, 500));
    EXPECT_FALSE(ready(EncounterType::treasureHunt, 1, 0));
    EXPECT_TRUE(isOverCapacity(8, 2, false));
    EXPECT_FALSE(isOverCapacity(8, 2, true));
}

}  // namespace
