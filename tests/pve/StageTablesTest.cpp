/*
 * Loads the stage tables in two ways. The first two tests walk the sample tables and check that
 * each item, monster, picture and reward they name can be found, through the expect helpers. The
 * others write small tables with repeated, missing, misplaced or out-of-range attributes and check
 * what the readers make of them. Such a test writes its tables before it loads them or fetches the
 * manager that reads them.
 */
#include "Common/Lookup.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/pve/data/BountyTables.h"
#include "Game/pve/data/ChapterDungeons.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/data/Vey_ChapterInterface.h"
#include "Game/pve/data/Zan_ChapterManager.h"
#include "Game/pve/data/Zan_EventData2.h"
#include "Game/pve/data/Zan_ExplorerData.h"
#include "engine/render/Pictures.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace testing;

using StageTablesTest = GameTest;

// An id of 0 stands for no item and passes; expectMonster treats 0 the same way.
void expectItem(uint16_t id) {
    EXPECT_TRUE(id == 0 || ItemManager::getInstance()->getItemTempleteByID(id)) << "item " << id;
}

void expectMonster(int id) {
    EXPECT_TRUE(id == 0 || Zan_GerManager::getInstance()->getGerTempleteByID(id)) << "monster " << id;
}

void expectPicture(const std::string& name) {
    EXPECT_TRUE(engine::hasPicture(name)) << "picture " << name;
}

void expectRewards(const RewardValues* rewards) {
    // Pointee fails on a null pointer as well as on an empty list, so an unknown reward id is
    // reported here and the loop below never dereferences null. The assertion leaves only this
    // helper; the calling test goes on.
    ASSERT_THAT(rewards, Pointee(Not(IsEmpty())));
    for (const auto& [kind, id, count] : *rewards)
        kind == RewardKind::item ? expectItem(id) : expectMonster(id);
}

void expectSound(const Zan_DungeonData& dungeon) {
    // The chapter reader skips an attribute that comes out of turn and leaves its field at 0, so a
    // zero icon is the sign of a badly ordered row. The icon is itself a monster id.
    EXPECT_NE(dungeon.dungeonIcon, 0) << "the attributes of " << dungeon.id << " are out of order";
    expectMonster(dungeon.dungeonIcon);
    for (const uint16_t monster : dungeon.generals) expectMonster(monster);
    expectItem(dungeon.dropItem1);
    expectItem(dungeon.dropItem2);
}

TEST_F(StageTablesTest, TheSampleCampaignNamesOnlyWhatExists) {
    auto& campaign = *Vey_AbsolvedConfigure::getInstance();
    auto& store = *Zan_ChapterManager::getInstance();
    for (const int type : {ChapterType::easy, ChapterType::hard}) {
        ASSERT_TRUE(campaign.queryChapterPage(type, 0));
        expectPicture(campaign.queryChapterPage(type, 0)->battleBg);
        ASSERT_THAT(campaign.getChapterArray(type), SizeIs(3));
        // Reset for each type but not for each chapter, so the chain runs on across chapters: the
        // first dungeon of a chapter must need the last one of the chapter before, and its id must
        // be one higher. The very first dungeon needs 0, and its own id is left open.
        uint16_t previous = 0;
        for (const Vey_ChapterData& chapter : campaign.getChapterArray(type)) {
            ASSERT_THAT(chapter.rewardArray, SizeIs(starBoxCount));
            for (const auto& box : chapter.rewardArray)
                expectRewards(campaign.getChapterRewardByID(box.typeId));
            ASSERT_TRUE(store.getChapterDataByID(chapter.chapterId));
            expectPicture(store.getChapterDataByID(chapter.chapterId)->icon);
            ASSERT_THAT(store.getDungeonArrayByChapterID(chapter.chapterId), Pointee(SizeIs(10)));
            for (const Zan_DungeonData& dungeon : *store.getDungeonArrayByChapterID(chapter.chapterId)) {
                expectSound(dungeon);
                EXPECT_EQ(dungeon.activeNeedPass, previous);
                EXPECT_TRUE(previous == 0 || dungeon.id == previous + 1);
                previous = dungeon.id;
            }
        }
    }
    EXPECT_EQ(campaign.getFrameName(0, StarBoxState::empty)->getName(), "stagebox1_empty.png");
    EXPECT_EQ(campaign.getFrameName(3, StarBoxState::open), nullptr);
}

TEST_F(StageTablesTest, TheOtherSampleStagesNameOnlyWhatExists) {
    const BountyTables bounty = BountyTables::load();
    for (const auto& bosses : bounty.dungeons) {
        EXPECT_THAT(bosses, SizeIs(10));
        for (const Vey_BountyUnitInfo& boss : bosses) {
            expectMonster(boss.icon);
            expectRewards(valueAt(bounty.rewards, boss.rewardID));
            for (const std::string& picture : {boss.normal, boss.open, boss.empty}) expectPicture(picture);
        }
    }

    const HuaRongTables huaRong = HuaRongTables::load();
    EXPECT_THAT(huaRong.floors, SizeIs(90));
    for (const Zan_DungeonData& floor : huaRong.floors) expectSound(floor);
    EXPECT_THAT(huaRong.rankRewards, Each(Each(Not(IsEmpty()))));

    const AdventureTable adventure = AdventureTable::load();
    EXPECT_THAT(adventure.shops, SizeIs(2));
    for (const auto& [id, encounter] : adventure.encounters) {
        expectPicture(encounter.chapterCard);
        expectItem(encounter.itemID);
        // The meaning of collectValue hangs on collectType: a monster id for type 2, otherwise an
        // item id.
        encounter.collectType == 2 ? expectMonster(encounter.collectValue)
                                   : expectItem(encounter.collectValue);
        if (encounter.type != EncounterType::dungeons) continue;
        // The named vector owns the rows for the whole loop; looping straight over value() of a
        // temporary result could leave the loop reading destroyed rows.
        const std::vector<Zan_DungeonData> dungeons = readChapterDungeons(id).value();
        for (const Zan_DungeonData& dungeon : dungeons) expectSound(dungeon);
    }
}

TEST_F(StageTablesTest, CampaignPagesKeepTheFirstOfARepeatedIdAndBoundTheirTypes) {
    // Chapter 7 appears on two pages. Both entries stay in the array, which makes three with
    // chapter 8, but a lookup by id finds the first. A location with one number gets 0 for y, and
    // a third number is ignored.
    writeTable("xml/chapter/chapterpage1.xml", R"(<ChapterPages>
        <Page id="4"><chapter id="7" name="first" location="120"/></Page>
        <Page id="5"><chapter id="7" name="again"/><chapter id="8" location="120,300,5"/></Page></ChapterPages>)");
    writeTable("xml/chapter/chapterreward.xml", R"(<r><chapterreward/>
        <chapterreward note="x" rewardid="9"><reward rewardnum="3" rewardvalue="4010" rewardtype="2"/></chapterreward>
        <chapterreward rewardid="0"/></r>)");
    writeTable("xml/dungeon_box.xml", R"(<r><Dungeonbox type="4" open="a"/><Dungeonbox open="b"/></r>)");
    const CampaignTables tables = CampaignTables::load();

    EXPECT_THAT(tables.getChapterArray(1), SizeIs(3));
    EXPECT_EQ(tables.getChapterData(7, 1)->name, "first");
    EXPECT_EQ(tables.getChapterData(7, 1)->location, (Point{120, 0}));
    EXPECT_EQ(tables.getChapterData(8, 1)->location, (Point{120, 300}));
    EXPECT_EQ(tables.queryPageByTypeAndChapterId(1, 8)->pageId, 5);
    // Chapter 7 and page 4 do exist under type 1, so it is the type that must be turned down here,
    // with false and null.
    for (const int type : {0, 4})
        EXPECT_FALSE(tables.chapterExist(type, 7) || tables.queryChapterPage(type, 4));

    // The note in front of rewardid keeps the 9 from being read, so that entry lands under 0,
    // whereas the attributes of its reward are accepted in reverse order. The two entries without
    // rewards add nothing and do not replace it.
    EXPECT_THAT(tables.starRewards, ElementsAre(Pair(0, RewardValues{{RewardKind::monster, 4010, 3}})));
    EXPECT_TRUE(logged("Error:empty general in templete."));
    EXPECT_THAT(tables.starBoxFrames, Each(Each(IsEmpty())));
}

TEST_F(StageTablesTest, ChapterFilesCountAttributesOnlyInTheirOrder) {
    // In this list dialog and coin come after type, out of their turn, and stay 0. The row for
    // chapter 1 in the second list is dropped as a repeat, so its coin of 9 does not show, and the
    // type 3 of chapter 2 is stored as 12.
    writeTable("xml/chapter/chapterlist.xml",
               R"(<r><chapter/><chapter id="1" type="3" dialog="4" coin="5"/></r>)");
    writeTable("xml/chapter/chapterlist2.xml",
               R"(<r><chapter id="1" coin="9"/><chapter id="2" type="3" closetime="1" pos="6"/></r>)");
    writeTable("xml/chapter/chapter_1.xml", R"(<Dungeons>
        <Dungeon ID="11" maxtimes="5" general06="4010" addMorale="3" dungeon_icon="2010" dungeon_level="7"/></Dungeons>)");
    auto& store = *Zan_ChapterManager::getInstance();

    const Zan_ChapterData& normal = *store.getChapterDataByID(1);
    EXPECT_EQ(std::tuple(normal.type, normal.dialog, normal.coin), std::tuple(3, 0, 0));
    const Zan_ChapterData& advance = *store.getChapterDataByID(2);
    EXPECT_EQ(std::tuple(advance.type, advance.pos), std::tuple(12, 6));
    EXPECT_FALSE(store.getChapterDataByID(0));

    const Zan_DungeonData& dungeon = store.getDungeonArrayByChapterID(1)->at(0);
    // The attribute general06 fills index 5. The misplaced addMorale is skipped without ending the
    // row, since dungeon_level after it is still read.
    EXPECT_EQ(std::tuple(dungeon.leftTime, dungeon.generals[5], dungeon.addMorale, dungeon.dungeonLevel),
              std::tuple(5, 4010, 0, 7));

    // A broadcast may name any chapter, so a missing file is no error, and it is tried again.
    EXPECT_FALSE(store.getDungeonArrayByChapterID(77));
    writeTable("xml/chapter/chapter_77.xml", "<Dungeons/>");
    // A file without dungeons still counts as found: the result is a pointer to an empty list, not
    // null.
    EXPECT_TRUE(store.getDungeonArrayByChapterID(77));
}

TEST_F(StageTablesTest, TheDungeonMapTakesAttributesInAnyOrder) {
    writeTable("xml/chapter/chapter_1.xml", R"(<Dungeons>
        <Dungeon ID="11" activeneedpass="10" Name="gate" note="x" coin="70" maxtimes="5"/></Dungeons>)");
    // This reader matches attributes by name, so the order that the chapter store insists on does
    // not matter here, and the unknown note is passed over.
    const ChapterDungeons map(
        *Vey_AbsolvedConfigure::getInstance()->getChapterInterface(1, ChapterType::easy));
    const Zan_DungeonData& dungeon = map.all().at(0);
    EXPECT_EQ(std::tuple(dungeon.name, dungeon.coin, dungeon.leftTime), std::tuple("gate", 70, 5));
}

TEST_F(StageTablesTest, BountyChainsFollowTheTableAndSkipUnknownKinds) {
    writeTable("xml/bounty/bounty_dungeon.xml", R"(<r>
        <bounty_dungeon note="x" dun_id="3"><boss id="9"/><boss id="4"/></bounty_dungeon>
        <bounty_dungeon dun_id="4"><boss id="1"/></bounty_dungeon>
        <bounty_dungeon dun_id="0"><boss id="2"/></bounty_dungeon></r>)");
    const BountyTables tables = BountyTables::load();
    const auto leadsTo = [](int id) { return Field(&Vey_BountyUnitInfo::nextChapterID, id); };
    // Each boss leads to the next one in table order, not in order of id: 9 leads to 4, and 4,
    // being last, to 0. The entries with dun_id 4 and 0 are dropped, yet the three lists are there
    // even when empty.
    EXPECT_THAT(tables.dungeons, ElementsAre(ElementsAre(leadsTo(4), leadsTo(0)), IsEmpty(), IsEmpty()));
    EXPECT_TRUE(tables.bossesOf(4).empty());
}

TEST_F(StageTablesTest, HuaRongRewardsAreBoundedAndEncountersStartUnplaced) {
    writeTable("xml/huarong_star_reward.xml", R"(<r>
        <star num="1"><reward rank="1" gold="a"/><reward rank="11" gold="b"/><reward gold="c"/></star>
        <star num="5"><reward rank="1" gold="d"/></star><star><reward rank="2" gold="e"/></star></r>)");
    const HuaRongTables huaRong = HuaRongTables::load();
    // Stars and ranks count from 1 in the file and from 0 here. Rank 11 and star 5 are therefore
    // looked up as 10 and 4, and both must have been left out. The reward of the star without a
    // number must not turn up at 0, 1 either.
    EXPECT_EQ(huaRong.getReward(0, 0), "a");
    for (const auto& [star, rank] : {std::pair{0, 1}, {0, 10}, {-1, 0}, {4, 0}}) {
        EXPECT_EQ(huaRong.getReward(star, rank), "");
    }

    writeTable("xml/chapter/adventurelist.xml",
               R"(<r><chapter name="late id" id="1" pos="3" Chapter_IsGiveup="TRUE"/>
        <chapter id="1" name="again"/><chapter id="2" Chapter_IsGiveup="true"/></r>)");
    const auto encounters = AdventureTable::load().encounters;
    const Zan_ExplorerData& first = encounters.at(1);
    // The name is read although it precedes the id, and the repeated id does not overwrite it. The
    // pos of 3 in the file is ignored in favour of -1, and only the lower-case "true" counts as
    // given up.
    EXPECT_EQ(std::tuple(first.name, first.pos, first.chapterisgiveup), std::tuple("late id", -1, false));
    EXPECT_TRUE(encounters.at(2).chapterisgiveup);
}

}  // namespace
