/*
 * Feeds the role data with raw server messages and checks the fields, the follow-up requests and
 * the stored settings. The full player record is spelled out once as hex and cut at different
 * points, to show which parts may be missing. A later group loads the level, VIP, price and title
 * tables and tests their borders. Tests that need other table contents write them first, since a
 * table is read when its object is loaded.
 */
#include "Common/audio/Zan_Audio.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Every number differs from the others, so that two swapped fields show.
const std::string upToHead =
    "000F4241 0002 4C56 02 0002 6869 00000003 0004 0000000100000005"
    "00000006 00000007 00000008 00000009 0000000A 0B 0000000C"
    "000D 000E 0000000F 0010 00000011 0012 0013 14 15 16 17 01 02"
    "0018 0019 001A 001B 1C 0000001D 0000001E 001F 0020 00000021 00000022 00000023";
// Adds the part that a record may lack. Its first byte is a flag where any value but zero is true,
// hence 05, and FFFF stands in a signed field that must read as -1.
const std::string wholeRecord =
    upToHead + "05 24 00000025 00000026 FFFF 00000028 00000029 0000002A 002B 002C 0000002D 0000002E";

class RoleDataTest : public GameTest {
protected:
    Zan_RoleData& role = *Zan_RoleData::getInstance();
};

// A request without arguments is only its message id, so 10101 goes out as 2775. Reading the sent
// bytes also takes them, which is why the second check does not list the first eight again.
TEST_F(RoleDataTest, RequestsMatchTheWire) {
    role.cs_role_info();
    role.cs_role_setting();
    role.cs_role_buy_coin_value();
    role.cs_is_under_examin();
    role.cs_role_teampktimes_info();
    role.cs_battle_world();
    role.cs_invite_info();
    role.cs_plunder_protecttime();
    EXPECT_EQ(sentHex(), "2775 | 278C | 2790 | 279D | 27B1 | 27EF | 2E19 | 2AC5");
    role.cs_role_push_setting(PushSwitch::nightMute, true);
    role.cs_role_change_location("ab");
    role.cs_role_token("t");
    // Texts go out as a 16-bit length followed by the bytes, so "ab" is 0002 6162. A switch goes
    // out as its own number and then 0001 for on.
    EXPECT_EQ(sentHex(), "27A6 02 0001 | 27AF 0002 6162 | 27C4 0001 74");
}

TEST_F(RoleDataTest, ReadsThePlayerRecord) {
    receiveHex(10102, wholeRecord);
    EXPECT_EQ(role.getUID(), 1000001u);
    EXPECT_EQ(role.getName(), "LV");
    EXPECT_EQ(role.getDescription(), "hi");
    // The experience is 64 bits wide. The 1 in its upper half would be lost if it were read as 32
    // bits.
    EXPECT_EQ(role.getEXP(), 0x100000005u);
    // clang-format off
    const std::pair<int64_t, int> fields[] = {
        {role.getSex(), 2}, {role.getClan(), 3}, {role.getLevel(), 4}, {role.getCoin(), 6},
        {role.getReputation(), 7}, {role.getGold(), 8}, {role.getGoldBoune(), 9}, {role.getGoldUsed(), 10},
        {role.getVipLevel(), 11}, {role.getGoldPay(), 12}, {role.getEnergy(), 13}, {role.getEnergyBuyTimes(), 14},
        {role.getNextEnergyTime(), 15}, {role.getDiscoveryTimes(), 16}, {role.getNextDscvTime(), 17},
        {role.getPVPTimes(), 18}, {role.getPlunderTimes(), 19}, {role.getRandomPVPTime(), 20},
        {role.getSinglePVPTime(), 21}, {role.getTitle(), 22}, {role.getEnCounterFreeNum(), 23},
        {role.getisPvpPushopen(), 1}, {role.getisPushNightMute(), 0}, {role.getDiscoveryBuyTimes(), 24},
        {role.getPvpBuyTimes(), 25}, {role.getPlunderBuyTimes(), 26}, {role.getCoinBuyTimes(), 27},
        {role.getWeiboCount(), 28}, {role.getNextPvpcvTime(), 29}, {role.getNextPlundercvTime(), 30},
        {role.getChallengeGodTimes(), 31}, {role.getChallengePayTimes(), 32}, {role.getLastWeiXinShareSec(), 33},
        {role.getHead(), 34}, {role.getPayInfoId(), 35}, {role.getPveHasFailed(), 1}, {role.getUnionCoin(), 38},
        {role.getTalentstudyBuyTimes(), -1}, {role.getResolveCoin(), 40}, {role.getHonor(), 41},
        {role.getPvpPoint(), 42}, {role.getTeamPkTimes(), 43}, {role.getTeamPkBuyTimes(), 44},
        {role.getNextTeamPkTime(), 45}, {role.getHomelandPoint(), 46},
    };
    // clang-format on
    for (const auto& [read, expected] : fields) EXPECT_EQ(read, expected);
    // The record does not bring the team fight prices, so its arrival triggers the request for
    // them, message 10161.
    EXPECT_THAT(sentIds(), Contains(10161));

    // Asks for each kind by its code. Kind 1 gives 8, the gold without the 9 of bonus, and kinds
    // that have no amount in the role data give 0.
    std::vector<int64_t> byKind;
    for (uint8_t kind = 1; kind <= 11; ++kind) byKind.push_back(role.getCurrency(Currency{kind}));
    EXPECT_THAT(byKind, ElementsAre(8, 6, 7, 10, 0, 38, 0, 0, 40, 0, 0));
}

TEST_F(RoleDataTest, AShortRecordKeepsWhatItDoesNotReach) {
    receiveHex(10102, wholeRecord);
    // Ends right after the flag that follows the pay id. That is a valid place to stop: the flag
    // is updated, the later fields keep their old values and no error is logged.
    receiveHex(10102, upToHead + "00");
    EXPECT_FALSE(role.getPveHasFailed());
    EXPECT_EQ(role.getHonor(), 41u);
    EXPECT_FALSE(logged("接收训练师信息错误"));

    // Ends inside the part that must be there. Fields are stored as they are read, so the name is
    // already "X" when the data runs out, while the coins keep their 6 and the error is logged.
    receiveHex(10102, "000F4241 0001 58 01");
    EXPECT_EQ(role.getName(), "X");
    EXPECT_EQ(role.getCoin(), 6);
    EXPECT_TRUE(logged("接收训练师信息错误"));
    takeReplyFaults();
}

// Runs every push through one check by giving each a reader that returns 77 afterwards. A push
// with two fields carries 78 and 1 and is read as their difference, so swapped fields would give
// -77.
TEST_F(RoleDataTest, EachPushSetsItsOwnField) {
    using R = const Zan_RoleData&;
    const std::tuple<MessageId, std::string_view, int64_t (*)(R)> pushes[] = {
        {10104, "0000004D", [](R r) -> int64_t { return r.getUnionCoin(); }},
        {10108, "000000000000004D", [](R r) { return static_cast<int64_t>(r.getEXP()); }},
        {10109, "0000004D", [](R r) -> int64_t { return r.getCoin(); }},
        {10110, "0000004D", [](R r) -> int64_t { return r.getReputation(); }},
        {10111, "0000004D", [](R r) -> int64_t { return r.getGold(); }},
        {10112, "0000004D", [](R r) -> int64_t { return r.getGoldBoune(); }},
        {10113, "4D", [](R r) -> int64_t { return r.getVipLevel(); }},
        {10114, "004E 00000001", [](R r) -> int64_t { return r.getEnergy() - r.getNextEnergyTime(); }},
        {10115, "004E 00000001", [](R r) -> int64_t { return r.getDiscoveryTimes() - r.getNextDscvTime(); }},
        {10116, "004E 00000001", [](R r) -> int64_t { return r.getPVPTimes() - r.getNextPvpcvTime(); }},
        {10117, "004E 00000001",
         [](R r) -> int64_t { return r.getPlunderTimes() - r.getNextPlundercvTime(); }},
        {10160, "004E 00000001", [](R r) -> int64_t { return r.getTeamPkTimes() - r.getNextTeamPkTime(); }},
        {10118, "4D", [](R r) -> int64_t { return r.getRandomPVPTime(); }},
        {10119, "4D", [](R r) -> int64_t { return r.getSinglePVPTime(); }},
        {10121, "4D", [](R r) -> int64_t { return r.getTitle(); }},
        {10122, "4D", [](R r) -> int64_t { return r.getEnCounterFreeNum(); }},
        {10123, "4D", [](R r) -> int64_t { return r.getWeiboCount(); }},
        {10129, "0000004E 0001",
         [](R r) -> int64_t { return r.getBuyConinValue() - r.getMutiBuyCoinTimes(); }},
        {10131, "0000004D", [](R r) -> int64_t { return r.getPayInfoId(); }},
        {10143, "0000004D", [](R r) -> int64_t { return r.getHomelandPoint(); }},
        {10179, "0000004D", [](R r) -> int64_t { return r.getPvpPoint(); }},
        {10186, "4E 01", [](R r) -> int64_t { return r.getEnergyMax() - r.getDiscoveryTimesMax(); }},
        {10187, "0000004D", [](R r) -> int64_t { return r.getHonor(); }},
        {10200, "0000004D", [](R r) -> int64_t { return r.getResolveCoin(); }},
        {10224, "0001 004E 0001", [](R r) -> int64_t { return r.getWorldN() - r.getWorldDiff(); }},
        {10950, "01 4E", [](R r) -> int64_t { return r.getPlunderEndHour() - r.getPlunderStartHour(); }},
    };
    for (const auto& [id, hex, read] : pushes) {
        // Makes sure that the 77 comes from this push: the role keeps the changes of all earlier
        // rows, and one that wrote into a wrong field would be caught here.
        ASSERT_NE(read(role), 77) << id;
        receiveHex(id, hex);
        EXPECT_EQ(read(role), 77) << id;
    }
    // The resolve coins are also kept as an item count in the bag, so the one push must update
    // both places.
    EXPECT_EQ(ItemManager::getInstance()->getItemEntityCount(ItemId::resolveCoin), 77u);
}

// The value of a coin purchase is asked for again on a new level, since message 2790 follows at
// once. The level is also passed to the platform through the bridge.
TEST_F(RoleDataTest, ANewLevelAsksForTheCoinValueAndTellsTheStore) {
    receiveHex(10107, "0015");
    EXPECT_EQ(role.getLevel(), 21);
    EXPECT_EQ(sentHex(), "2790");
    EXPECT_THAT(bridge().calls, Contains(HasSubstr("21")));
}

TEST_F(RoleDataTest, ChallengeTriesAreASixteenBitSum) {
    // The two counts are added in 16 bits: FFFF + 0001 is 65536, which wraps to 0.
    receiveHex(12702, "FFFF 0001 03 14");
    EXPECT_EQ(role.getChallengeGodTimes(), 0);
    // This message stops after the two counts, so position 3 and price 20 remain from the one
    // before.
    receiveHex(12702, "0002 0003");
    EXPECT_EQ(role.getChallengeGodTimes(), 5);
    EXPECT_EQ(role.getChallengeGerPos(), 3);
    EXPECT_EQ(role.getChallengeEachPayPrice(), 20);
}

// The answer is a byte and not strictly 0 or 1: 02 counts as yes.
TEST_F(RoleDataTest, AnyNonZeroReviewAnswerMeansUnderReview) {
    receiveHex(10142, "02");
    EXPECT_TRUE(role.getIsUnderExamin());
    receiveHex(10142, "00");
    EXPECT_FALSE(role.getIsUnderExamin());
}

TEST_F(RoleDataTest, SettingsSwitchesAndInvitations) {
    receiveHex(10125, "000B 01 02 03 04 05 06 07 08 09 0A 0B");
    // Eleven values arrive and only the first nine are kept.
    EXPECT_THAT(role.getSettings(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));

    // After the leading 01 come the switch and its state, 0001 for on and 0002 for off. The
    // message with 00 in front changes nothing, so the night mute stays on.
    receiveHex(10151, "01 02 0001");
    receiveHex(10151, "00");
    receiveHex(10151, "01 01 0002");
    EXPECT_TRUE(role.getisPushNightMute());
    EXPECT_FALSE(role.getisPvpPushopen());

    // The first two bytes are flags in which 02 means no and 01 means yes; the last check of the
    // pair shows each in its own field.
    receiveHex(11802, "02 01 0003 0001 41 0004");
    EXPECT_FALSE(role.getisBindWeibo());
    EXPECT_TRUE(role.getisInputInviteCode());
    EXPECT_EQ(std::tuple(role.getInvireNum(), role.getInviterName(), role.getGetFirstPayRewardNum()),
              std::tuple(3, "A", 4));
    receiveHex(11802, "01 00 0003 0000 0004");
    // An empty inviter name is replaced by a single space.
    EXPECT_EQ(role.getInviterName(), " ");
}

// A record for the same role leaves the player's choices alone, and one for another role puts the
// defaults back. The role last seen is recognised by its id, kept in the settings.
TEST_F(RoleDataTest, StoredSettingsBelongToTheLastRole) {
    engine::Settings& store = engine::settings();
    receive(RoleInfoReply{{.uid = 7}});
    store.setBool("musicOff", true);
    store.setFloat("posofgerlist", -300);
    store.setInt("speedup7", 0);

    // The same id keeps the music off and the list where it was, but speedup7 is set back to 1
    // even so.
    receive(RoleInfoReply{{.uid = 7}});
    EXPECT_FALSE(Zan_Audio::getInstance()->getBackGroundOpen());
    EXPECT_EQ(store.getFloat("posofgerlist"), -300);
    EXPECT_EQ(store.getInt("speedup7"), 1);

    // A new id resets the music and the saved list positions and is stored under UserName for the
    // next comparison.
    receive(RoleInfoReply{{.uid = 8}});
    EXPECT_TRUE(Zan_Audio::getInstance()->getBackGroundOpen());
    EXPECT_EQ(store.getString("UserName"), "8");
    EXPECT_EQ(store.getFloat("posofgerlist"), 20);
    EXPECT_EQ(store.getFloat("posofbattle2"), 10);
    EXPECT_TRUE(store.getBool("HORN_SMALL_OFF"));
}

using RoleTablesTest = GameTest;

// The exp of a row is where that level ends, and the end belongs to the next level: 99 is level 1,
// 100 is already level 2. At 250 the table is used up, which gives level 0 and an end of -1.
TEST_F(RoleTablesTest, ALevelEndsAtItsExperience) {
    writeTable("xml/role_level_exp.xml",
               R"(<t><level value="1" exp="100"/><level value="2" exp="250"/></t>)");
    const RoleLevels levels = RoleTables::load().levels;
    EXPECT_EQ(levels.expByLevel(2), 250);
    EXPECT_EQ(levels.expByLevel(3), 0);
    for (const auto& [exp, level, end] : {std::tuple{99u, 1, 100}, {100u, 2, 250}, {250u, 0, -1}}) {
        EXPECT_EQ(levels.levelByExp(exp), level);
        EXPECT_EQ(levels.expByExp(exp), end);
    }
    // An empty table gives 0 here, not the -1 of experience beyond the last row.
    EXPECT_EQ(RoleLevels().expByExp(5), 0);
}

// Rows are numbered from 0, so 17 rows end at level 16. The missing pay is read from the next
// level's row, which level 16 does not have, so it gets 0.
TEST_F(RoleTablesTest, VipRowsAreNeverReadPastTheirEnd) {
    VipTable vip = RoleTables::load().vip;
    ASSERT_EQ(vip.rows.size(), 17u);
    EXPECT_EQ(vip.missingPay(15, 100), vip.rows[16].lvuppay - 100);
    EXPECT_EQ(vip.missingPay(16, 100), 0);
    // A level beyond the table uses the last row, and a kind without a limit gives -1. Once the
    // rows are cleared, both lookups must answer 0 instead of reading a row.
    EXPECT_EQ(vip.buyLimit(200, kBuyTimesType::coin), vip.rows[16].coinBuyLimit);
    EXPECT_EQ(vip.buyLimit(3, kBuyTimesType{6}), -1);
    vip.rows.clear();
    EXPECT_EQ(vip.missingPay(0, 0), 0);
    EXPECT_EQ(vip.buyLimit(0, kBuyTimesType::energy), 0);
}

TEST_F(RoleTablesTest, EveryPurchaseThatTheSampleAllowsHasAPrice) {
    const RoleTables tables = RoleTables::load();
    for (uint8_t code = 1; code <= 5; ++code) {
        const kBuyTimesType kind{code};
        // The counter is the number of purchases already made, so it starts at 0 and stops before
        // the limit of the top VIP level. A price of 0 in between would offer a purchase for
        // nothing.
        for (int made = 0; made < tables.vip.buyLimit(VipTable::topLevel, kind); ++made) {
            EXPECT_GT(tables.prices.price(kind, made), 0) << +code << " after " << made;
        }
    }
    EXPECT_EQ(
        std::tuple(tables.unlockLevels.sweep, tables.unlockLevels.sweepVip, tables.unlockLevels.emperor),
        std::tuple(20, 2, 35));
}

TEST_F(RoleTablesTest, TitlesHaveTheirPicturesAndARepeatedIdKeepsTheFirst) {
    for (uint8_t id = 0; id <= 8; ++id) {
        const Zan_TitleTemplete* title = Zan_TitleManager::getInstance()->getTitleByID(id);
        ASSERT_TRUE(title);
        for (const bool male : {true, false}) {
            EXPECT_TRUE(engine::files().exists(title->faceFrame(male)));
            EXPECT_TRUE(engine::files().exists(title->cardFrame(male)));
        }
    }
    // The manager reads its table when it is created, so the old one has to go before the new
    // table can take effect. Title pointers taken earlier must not be used after this.
    Zan_TitleManager::destroyInstance();
    writeTable("xml/title.xml",
               R"(<t><title titleId="257" titleName="a"/><title titleId="1" titleName="b"/></t>)");
    // Ids are cut to 8 bits: 257 becomes 1 and meets the second row's id. The first row stays, so
    // the name is "a".
    EXPECT_EQ(Zan_TitleManager::getInstance()->getTitleByID(1)->titleName, "a");
    // An unknown id gives a null pointer and a log line, so a caller has to check before using the
    // title.
    EXPECT_FALSE(Zan_TitleManager::getInstance()->getTitleByID(0));
    EXPECT_TRUE(logged("ID:0 title not exist."));
}

}  // namespace
