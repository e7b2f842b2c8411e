/*
 * Checks that the sample tables agree with one another, then plays the veteran's account against
 * the sandbox. The table tests follow each reference from a monster, an awakening or a handbook
 * page to the picture, item, skill or destiny it names. The sandbox tests send requests through
 * the client's managers, let them settle, and compare the client's records with the sandbox's or
 * with their earlier state.
 */
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Vey_AwakeManager.h"
#include "Game/monsters/data/Zan_DataShowPic.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/data/Zan_SkillManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "engine/nodes/Sprite.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using Page = Zan_DataShowPic::Page;

/// A missing picture is logged as an error, which fails the test.
void loadPicture(const std::string& name) {
    EXPECT_NE(name, "");
    Sprite::create(name);
}

void expectItem(int id) {
    EXPECT_TRUE(ItemManager::getInstance()->getItemTempleteByID(id)) << "item " << id;
}

// The needs are either monsters or items, and needsMonsters() tells in which table to look the
// first one up. A failed ASSERT leaves only this helper, so the caller goes on to its next
// destiny.
void expectDestiny(int id) {
    const Zan_DestinyData* destiny = Zan_DestinyManager::getInstance()->getDestinyDataByID(id);
    ASSERT_TRUE(destiny) << id;
    for (const auto& bonus : destiny->destinyAttributeArray) EXPECT_NE(bonus.name, "");
    if (!destiny->needsMonsters()) return expectItem(destiny->destinyNeeds[0]);
    EXPECT_TRUE(Zan_GerManager::getInstance()->getGerTempleteByID(destiny->destinyNeeds[0]));
}

// Stops below maxGerRank, since the costs are for the step up from each rank. The last rank of a
// form needs a second cost as well, whose items must exist.
void expectRankUpCosts(const GerTables& tables, const GerTemplete& kind) {
    for (int rank = 0; rank < maxGerRank; ++rank) {
        EXPECT_TRUE(tables.findQualityCost(kind.star, rank));
        if (!isLastRankOfForm(rank)) continue;
        const auto* cost = tables.findGodCost(kind, rank);
        ASSERT_TRUE(cost);
        for (const auto& item : cost->items) expectItem(item.itemTypeID);
    }
}

using SampleMonstersTest = GameTest;

TEST_F(SampleMonstersTest, KindsReferOnlyToWhatExists) {
    const GerTables& tables = Zan_GerManager::getInstance()->tables();
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(tables.templates.empty());
    for (const auto& [typeID, kind] : tables.templates) {
        SCOPED_TRACE(typeID);
        for (const auto& face : kind.gerFaces) loadPicture(face);
        for (const auto& card : kind.gerCards) loadPicture(card);
        loadPicture(kind.gerCard4);
        // Experience kinds are held only to having their pictures; the checks below do not apply
        // to them.
        if (isExperienceGerType(typeID)) continue;

        EXPECT_NE(kind.enchantType, 0) << "an attribute is out of order";
        expectRankUpCosts(tables, kind);
        for (int id : kind.skillIDs) {
            const Zan_SkillData* skill = Zan_SkillManager::getInstance()->getSkillDataByID(id);
            // Ends the whole test at the first unknown skill, because the next line reads its
            // icon.
            ASSERT_TRUE(skill) << id;
            loadPicture(skill->skillIcon);
        }
        for (int id : kind.destinyIDs) {
            // A 0 marks an unused destiny place, while a skill id gets no such exception above.
            if (id != 0) expectDestiny(id);
        }
    }
}

TEST_F(SampleMonstersTest, AwakeningAndHandbookReferOnlyToWhatExists) {
    const AwakeTables& awake = Vey_AwakeManager::getInstance()->tables();
    for (const auto& [id, skill] : awake.skills) loadPicture(skill.skillIconFile);
    for (uint16_t typeID : {7120, 7130, 7150}) {
        // Slots count from 1 up to and including slotCount. For the recast only the first cost in
        // the list is looked at, and an empty list throws.
        for (uint8_t slot = 1; slot <= awake.slotCount(typeID); ++slot) {
            for (const auto& item : *awake.findAwakeCost(typeID, slot)) expectItem(item.itemTypeID);
            for (const auto& item : awake.findRecastCosts(typeID, slot).at(0)->consumeList)
                expectItem(item.itemTypeID);
        }
    }

    // Each skill adds what its description says, and something.
    for (const auto& [id, skill] : awake.skills) {
        const AwakeShare share = awakeShareOf(id);
        // Starting energy is stated as it is, but the rates are hundredths of a per cent: 1500
        // must appear as "15". The rates are added up because a skill is expected to have one of
        // them, so the sum is that one.
        const int said =
            share.startingEnergy
                ? share.startingEnergy
                : (share.attackRate + share.hpRate + share.uniqueDamageRate + share.lifeSteal) / 100;
        EXPECT_GT(said, 0) << id;
        EXPECT_NE(skill.skillDescription.find(std::to_string(said)), std::string::npos)
            << id << " " << skill.skillDescription;
    }

    const Zan_DataShowPic* book = Zan_DataShowPic::getInstance();
    for (const Zan_PicShow& picture : book->getPictures(Page::monsters)) {
        EXPECT_TRUE(Zan_GerManager::getInstance()->getGerTempleteByID(picture.id));
    }
    for (Page page : {Page::equipment, Page::treasures, Page::roleEquipment}) {
        // An empty page would make the loop after it pass unnoticed.
        EXPECT_FALSE(book->getPictures(page).empty());
        for (const Zan_PicShow& picture : book->getPictures(page)) expectItem(picture.id);
    }
}

// The partner list says that each rank adds one figure to both.
TEST_F(SampleMonstersTest, APartnersRankAddsAsMuchToHPAsToAttack) {
    const Zan_TeamData* team = Zan_TeamData::getInstance();
    for (uint8_t star = 4; star <= 7; ++star) {
        for (uint8_t rank = 1; rank <= maxGerRank; ++rank) {
            // Comparing the growth from one rank to the next leaves the values at rank 0 free to
            // differ: if attack grows by 30, HP must grow by 30 too.
            const RankAddTempLete* before = team->getAidAddByStarAndRank(star, rank - 1);
            const RankAddTempLete* after = team->getAidAddByStarAndRank(star, rank);
            // The braces turn the uint8_t values into int, as a stream would print them as
            // characters.
            ASSERT_TRUE(before && after) << int{star} << " " << int{rank};
            EXPECT_EQ(after->hpAdd - before->hpAdd, after->attackAdd - before->attackAdd)
                << int{star} << " " << int{rank};
        }
    }
}

class MonstersSandboxTest : public SandboxTest {
protected:
    MonstersSandboxTest() {
        manager->cs_ger_info();
        book->cs_gather_get_list(GatherKind::monsters);
        settle();
    }

    // Gives the first record of the kind in the manager's order, so the kind must be owned. The
    // tests keep the reference across settle() and read the updated record through it.
    const GerData& strongest(uint16_t typeID) {
        return **std::ranges::find(manager->getGerDataArray(), typeID, &GerData::typeID);
    }
    uint64_t spare(uint16_t typeID) { return sandbox::spareMonsters(player, typeID, 1).at(0); }

    // Member initialisers run in this order and before the constructor's body, so the veteran is
    // connected before the first request goes out.
    sandbox::Player& player = connectAs(Profile::veteran);
    Zan_GerManager* manager = Zan_GerManager::getInstance();
    Zan_DataShowPic* book = Zan_DataShowPic::getInstance();
};

TEST_F(MonstersSandboxTest, TheVeteranFeedsAndRanksUp) {
    EXPECT_EQ(manager->getGerDataArray().size(), sandbox::monstersOf(player).size());
    const GerData& ram = strongest(4010);
    // Copied, because ram refers to the live record, which the feeding changes.
    const int level = ram.level;
    const int64_t coins = balance(player, Currency::coins);

    manager->cs_ger_eat(ram.gerID, {strongest(7).gerID, spare(1010)});
    manager->cs_ger_up_rank(ram.gerID, spare(4010));
    settle();
    EXPECT_GT(ram.level, level);
    EXPECT_EQ(manager->getGerRealName(ram.gerID), "岩角羊 +1");
    EXPECT_LT(balance(player, Currency::coins), coins);
    EXPECT_EQ(manager->getGerDataArray().size(), sandbox::monstersOf(player).size());

    // These two rank up without another monster and reach a new form, 2 and 3. The handbook must
    // learn of it by itself, as its list is requested only in the constructor.
    for (const auto& [typeID, form] : {std::pair<uint16_t, uint16_t>{4040, 2}, {5040, 3}}) {
        EXPECT_FALSE(book->isGathered(Page::monsters, {typeID, form}));
        manager->cs_ger_up_rank(strongest(typeID).gerID, 0);
        settle();
        EXPECT_EQ(strongest(typeID).form(), form);
        EXPECT_TRUE(book->isGathered(Page::monsters, {typeID, form}));
    }
}

TEST_F(MonstersSandboxTest, TheVeteranAwakensAndRollsAgain) {
    const GerData& whale = strongest(7130);
    const int twins = manager->getGerNumByType(7130);
    manager->cs_awake_ger(whale.gerID, 1);
    manager->cs_awake_recast_ger(whale.gerID, 1);
    settle();
    // Awakening the slot has used up one other monster of the same kind.
    EXPECT_EQ(manager->getGerNumByType(7130), twins - 1);
    // The recast skill waits in resetAwakeMap while the old one stays in force. It is copied here,
    // before the exchange puts it into awakeMap.
    const uint32_t rolled = whale.resetAwakeMap.at(1);
    EXPECT_NE(whale.awakeMap.at(1), rolled);

    manager->cs_awake_exchange_skill(whale.gerID, 1);
    manager->cs_awake_ger(whale.gerID, 2);
    settle();
    // Slot 2 is refused, with a toast saying that the monster's rank is too low, so slot 1 with
    // the rolled skill is the only entry.
    EXPECT_THAT(whale.awakeMap, testing::ElementsAre(testing::Pair(1, rolled)));
    EXPECT_EQ(toastText(), "精灵的品阶还不够");
}

}  // namespace
