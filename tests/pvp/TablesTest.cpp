/*
 * Checks the lookup rules of several game tables and that the entries they name can be found. The
 * first four tests write a small XML table with writeTable and only then load it, so each result
 * follows from the text in the test itself. They cover repeated entries, values that are not
 * numbers, missing lists and queries that match nothing. The last three write nothing: they read
 * the sample tables and follow their names and ids into picture frames, items, monsters, rewards,
 * rules and texts.
 */
#include "Game/growth/data/Vey_ComposeManager.h"
#include "Game/items/data/ItemTables.h"
#include "Game/monsters/data/GerTables.h"
#include "Game/pvp/data/DoubleBattleTables.h"
#include "Game/pvp/data/GroupMessages.h"
#include "Game/pvp/data/StoneWarMessages.h"
#include "Game/pvp/data/Vey_3v3MatchConfig.h"
#include "Game/pvp/data/Vey_StoneShowManager.h"
#include "Game/pvp/data/Vey_WorldKingConfigure.h"
#include "Game/rewards/data/Vey_RankRewardData.h"
#include "Game/ui/view/Vey_FunctionRule.h"
#include "engine/render/Pictures.h"
#include "tests/pvp/PvpTest.h"

namespace {

using TablesTest = GameTest;

// Number 1 appears twice and the first entry, "a", is the one found. The table has no list of
// orders at all, so getOrder(1) gives nothing instead of failing the load.
TEST_F(TablesTest, TheFirstDecorationOfANumberCountsAndAListMayBeMissing) {
    writeTable("xml/3v3Match.xml", R"(<Match3v3><Pileums>
        <Pileum Number="1" File="a"/><Pileum Number="1" File="b"/><Pileum Number="x" File="c"/>
    </Pileums></Match3v3>)");
    const auto config = Vey_3v3MatchConfig::load();
    EXPECT_EQ(config.getPileumByNum(1)->fileName, "a");
    // "x" is not a number and is filed under 0, which is where "c" is found.
    EXPECT_EQ(config.getPileumByNum(0)->fileName, "c");
    EXPECT_FALSE(config.getOrder(1));

    writeTable("xml/3v3Match.xml", "<Other/>");
    // The expected error is announced before the load that reports it. The load still returns a
    // config, and its lookups come back empty.
    expectError("init 3v3Match config failed");
    EXPECT_FALSE(Vey_3v3MatchConfig::load().getPileumByNum(1));
}

// The titles are tried in file order and the last one reached holds, even when an earlier one asks
// for more kills. A streak of 65535 reaches 3, 10 and 5, so it gets "c" at 5, not "b" at 10. The
// title at -1 is held by neither 2 nor 65535, so it counts neither as a minimum below zero nor as
// a wrapped 16-bit number.
TEST_F(TablesTest, AStreakHoldsTheLastTitleItReaches) {
    writeTable("xml/worldekill.xml", R"(<WorldKing level="40" Rule="r"><Titles>
        <Title kill="3" name="a"/><Title kill="10" name="b"/><Title kill="5" name="c"/><Title kill="-1" name="d"/>
    </Titles></WorldKing>)");
    const auto* table = Vey_WorldKingConfigure::getInstance();
    EXPECT_EQ(table->getLimitLevel(), 40);
    EXPECT_FALSE(table->queryTitleByNumber(2));
    EXPECT_EQ(table->queryTitleByNumber(4)->title, "a");
    EXPECT_EQ(table->queryTitleByNumber(65535)->title, "c");
}

// Type 9 does not exist, so the lookup falls back to the lowest type, 2. Of the two tiers of type
// 2 the first, "b", stays, and so does the first score of level 1, 10. A level without an entry
// scores 0. With no tiers there is nothing to fall back to and the result is empty.
TEST_F(TablesTest, AnUnknownTierIsTheLowest) {
    writeTable("xml/doublebattle.xml", R"(<ranks>
        <rank type="3" name="a"/><rank type="2" name="b"><level num="1" score="10"/><level num="1" score="20"/></rank>
        <rank type="2" name="c"/></ranks>)");
    const auto tables = DoubleBattleTables::load();
    EXPECT_EQ(tables.findTier(3)->name, "a");
    EXPECT_EQ(tables.findTier(9)->name, "b");
    EXPECT_EQ(tables.findTier(2)->getLevelScore(1), 10);
    EXPECT_EQ(tables.findTier(2)->getLevelScore(2), 0);
    EXPECT_FALSE(DoubleBattleTables{}.findTier(1));
}

// Activata must be exactly 1: stone 3 with a 2 is left out just as stone 1 with a 0 is. A stone
// outside the strip can still be found by its id.
TEST_F(TablesTest, OnlyStonesMarkedOneLeadTheStrip) {
    writeTable(
        "xml/pic/stoneshow.xml",
        R"(<pics><pic id="1" Activata="0"/><pic id="2" Activata="1"/><pic id="3" Activata="2"/></pics>)");
    const auto* show = Vey_StoneShowManager::getInstance();
    EXPECT_THAT(show->getDisplayArray(), ElementsAre(FieldsAre(2, 1)));
    EXPECT_TRUE(show->queryTempleteByID(1));
}

TEST_F(TablesTest, TheSampleDecorationsExist) {
    const auto config = Vey_3v3MatchConfig::load();
    config.readPileumResule();
    config.readBackgroundResule();
    config.readOrderResule();
    std::vector entries{config.getPileumByNum(config.ownRowPileum),
                        config.getBackground(config.plainBackground)};
    // Ranks from 1 to lastCrownedRank each need an entry in all three lists, so raising that limit
    // calls for new entries in each of them.
    for (uint32_t n = 1; n <= config.lastCrownedRank; ++n) {
        entries.insert(entries.end(),
                       {config.getPileumByNum(n), config.getBackground(n), config.getOrder(n)});
    }
    // A missing entry is a null pointer, and the && turns it into a failed check before fileName
    // is read.
    for (const Vey_Data3v3File* entry : entries) EXPECT_TRUE(entry && engine::findFrame(entry->fileName));
}

TEST_F(TablesTest, EveryRankRewardAndRuleButtonHasWhatItShows) {
    // The king race, the 3v3 match, the world king, the union war and the camp raids.
    for (const int functionType : {205, 206, 207, 405, 703}) {
        const auto rewards = Vey_RankRewardData::readRewardByType(functionType);
        EXPECT_TRUE(rewards && !rewards->rewardsOnPage(0).empty()) << functionType;
    }
    // The rules of the king race, the 3v3 match, the world king, its finals and the ranked line-up.
    for (const int functionType : {205, 206, 207, 702, 718})
        EXPECT_TRUE(Vey_FunctionRule::getInstance()->craeteRuleNodeByType(functionType, {300, 200}))
            << functionType;
}

TEST_F(TablesTest, TheSampleTiersStonesAndTextsNameWhatExists) {
    const auto tables = DoubleBattleTables::load();
    const ItemTables items;
    const auto monsters = GerTables::load();
    // The two sheets are loaded before the loop below looks up the tiers' frames by name.
    EXPECT_TRUE(engine::loadSheet(tables.image) && engine::loadSheet(tables.image2));
    EXPECT_FALSE(tables.tiers.empty());
    for (const auto& [type, tier] : tables.tiers) {
        for (const auto& name : {tier.icon, tier.boxIcon, tier.wordIcon})
            EXPECT_TRUE(engine::findFrame(name)) << name;
        for (const auto& [kind, id, count] : tier.rewards) {
            // The kind decides which table the id belongs to, since an item and a monster template
            // could share a number.
            EXPECT_TRUE(kind == RewardKind::item ? items.getItemTemplete().contains(id)
                                                 : monsters.templates.contains(id))
                << id;
        }
    }

    const auto& stones = Vey_StoneShowManager::getInstance()->getDisplayArray();
    // Without this check an empty strip would let the loop below pass with nothing tested.
    EXPECT_FALSE(stones.empty());
    for (const auto& stone : stones) {
        EXPECT_TRUE(Vey_ComposeManager::getInstance()->queryComposeTempleteByID(stone.itemID))
            << stone.itemID;
    }
    EXPECT_TRUE(Vey_WorldKingConfigure::getInstance()->queryTitleByNumber(10));

    const ResultTexts withIds[] = {
        generalTeamCreateTexts, generalTeamInviteTexts,   generalTeamResponseFailures,
        generalTeamUpdateTexts, generalTeamLeaveFailures, plunderComposeFailures,
        plunderProtectTexts,    plunderTargetFailures,    plunderFightFailures};
    for (ResultTexts table : withIds) {
        // Each row is looked up again by its own code and must give a text; the row's text entry
        // is printed when it does not.
        for (const ResultText& row : table) EXPECT_NE(resultText(table, row.code), "") << row.text;
    }
}

}  // namespace
