/*
 * Works with the sandbox's own data in two ways. The first group loads the sample tables without a
 * player and follows their references to items, monsters, pictures and effect files. The second
 * connects a veteran, sends requests through the managers and settles, so that the sandbox's
 * answers reach the same managers whose state is then checked. Requests sent in a row without
 * settling rely on being answered in that order.
 */
#include "Common/Lookup.h"
#include "Game/growth/Vey_ComposeInterface.h"
#include "Game/growth/data/Vey_ComposeManager.h"
#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/growth/data/Vey_PerfectEnhanceManager.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "engine/platform/Files.h"
#include "engine/render/Pictures.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"
#include "tests/support/game/SandboxTest.h"

namespace {

// Helpers that follow one reference each and name the missing id or picture on failure, since the
// loops over whole tables would otherwise not tell which row is wrong.
class GrowthSamplesTest : public GameTest {
protected:
    static void expectItem(int64_t id) {
        // The wide parameter takes ids from fields of different integer types, while the templates
        // are keyed by 16 bits.
        EXPECT_TRUE(sandbox::itemTables().getItemTemplete().contains(static_cast<uint16_t>(id)))
            << "item " << id;
    }
    static void expectMonster(int64_t id) {
        EXPECT_TRUE(sandbox::gerTables().templates.contains(static_cast<uint16_t>(id))) << "monster " << id;
    }
    static void expectPictures(std::initializer_list<std::string> names) {
        for (const std::string& name : names) EXPECT_TRUE(engine::hasPicture(name)) << name;
    }
    // Takes a book as well as one of its entries: both have a chest with three pictures and a list
    // of rewards, which may not be empty.
    static void expectChest(const auto& owner) {
        expectPictures({owner.chest.close, owner.chest.open, owner.chest.empty});
        EXPECT_FALSE(owner.rewardArray.empty());
        // The kind of the reward decides which table its id is looked up in; whatever is not an
        // item has to be a monster.
        for (const auto& reward : owner.rewardArray) {
            (reward.type == RewardKind::item ? expectItem : expectMonster)(reward.valueID);
        }
    }
};

TEST_F(GrowthSamplesTest, RecipesReferToWhatExists) {
    for (const auto& [id, formula] : ComposeTables::load().formulas) {
        // The target and the materials share the formula's kind. The formula's own id is an item
        // for both kinds, so it is checked apart from them.
        const auto expect = formula.composeType == ComposeKind::monster ? expectMonster : expectItem;
        expectItem(id);
        expect(formula.targetID);
        std::ranges::for_each(formula.materials, expect);
    }
    for (const ComposeTemplete& stone : ComposeTemplete::loadAll()) {
        expectItem(stone.itemID);
        for (const auto& chip : stone.materials) expectItem(chip.itemID);
    }
    // Goes through the manager instead of the loader, and index 3 pins the fourth chip, so a
    // change in the order of the materials shows.
    EXPECT_EQ(Vey_ComposeManager::getInstance()->queryComposeTempleteByID(12502)->materials[3].itemID, 15524);
    for (const auto& [id, stages] : PerfectEnhanceTables::load().costs) expectItem(id);

    const auto* enchant = Vey_EnchantManage::getInstance();
    // Types count from 1, so the last one is typeCount itself.
    for (int type = 1; type <= enchant->typeCount; ++type) {
        expectItem(enchant->getEnchantStoneUidByEnchantType(type));
        EXPECT_NE(enchant->convertEnchantTypeToChinese(type), "");
        EXPECT_NE(enchant->getEnchantAttributeIconfile(type), nullptr);
        EXPECT_TRUE(engine::files().read("ccbfiles/" + enchant->getEnchantAttributeEquipEffectfile(type)));
        EXPECT_TRUE(engine::files().read("ccbfiles/" + enchant->getEnchantAttributeGerEffectfile(type)));
    }
    for (const EnchantAddKind& kind : enchantAddKinds) {
        // A value above 0 at the highest level shows that the table reaches that far for this
        // kind; a missing row reads as 0.
        EXPECT_GT(enchant->getEnchantAddValue(kind.addType, enchant->maxLevel), 0);
        EXPECT_NE(enchant->convertEquipEnchantDescriptionToChinese(kind.itemType), "");
    }
    // Both at calls throw if the highest level is missing or has no item to consume, which fails
    // the test.
    expectItem(enchant->getConsumeDataMap().at(enchant->maxLevel).at(0).enchantConsumeID);
}

TEST_F(GrowthSamplesTest, TrainersAndBooksReferToWhatExists) {
    const SkinTables tables = SkinTables::load();
    for (const auto& [id, skin] : tables.skins) {
        expectPictures({skin.head, skin.icon, skin.roleResource1, skin.roleResource2});
    }
    // A skin with a recipe also needs a row among the skins and one among the activations; at
    // throws when either is missing.
    for (const auto& [id, recipe] : tables.recipes) {
        expectItem(recipe.materialID);
        std::ranges::for_each(tables.skins.at(id).gerIDs, expectMonster);
        for (const auto& stage : tables.activations.at(id).stageArray) {
            expectPictures({stage.icon});
            for (const auto& material : stage.materials) {
                // Id 0 marks a material place that is not used, so there is no item to look up.
                if (material.id != 0) expectItem(material.id);
            }
        }
    }
    for (const int id : {1, 2}) {
        const Vey_TRImage* image = Vey_TrainerData::getInstance()->getImage(id);
        expectPictures({image->normal, image->special, image->specialChange});
    }
    const auto descriptions = SpecializationTable::load().descriptions;
    // 4 * 7 = 28 descriptions. The loop below would pass on an empty table, so the count is
    // checked first.
    EXPECT_EQ(descriptions.size(), 4u * 7u);
    for (const auto& [id, description] : descriptions)
        expectPictures({description.normal, description.select});

    for (const Vey_MagicBookData& book : MagicBookTable::load().books) {
        expectChest(book);
        for (const auto& entry : book.entries) {
            expectMonster(entry.gerType);
            expectChest(entry);
        }
    }
}

// Starts each test as a connected veteran whose monsters are already loaded, and can listen to raw
// answers next to the managers.
class GrowthSandboxTest : public SandboxTest, protected MessageListener {
protected:
    // Members are initialized before this body runs, although they are declared below it, so the
    // player is connected when the list is asked for. Without the settle the manager would still
    // be empty in the tests.
    GrowthSandboxTest() {
        monsters_->cs_ger_info();
        settle();
    }

    sandbox::Player& player_ = connectAs(Profile::veteran);
    Zan_GerManager* monsters_ = Zan_GerManager::getInstance();
};

TEST_F(GrowthSandboxTest, ComposesByFormulaAtRandomAndIntoAMega) {
    std::vector<int> answers;
    // Failure codes are stored as negative numbers, so that one list holds refusals and product
    // types in order of arrival.
    listen<CombineFail>([&](const auto& reply) { answers.push_back(-reply.result); });
    listen<CombineGer>([&](const auto& reply) { answers.push_back(reply.products.at(0).typeID); });
    listen<CombineEquip>([&](const auto& reply) { answers.push_back(reply.products.at(0).typeID); });
    const auto spare = [&](uint16_t typeID) { return sandbox::spareMonsters(player_, typeID, 1).at(0); };
    const int64_t coins = sandbox::balance(player_, Currency::coins);

    auto* compose = Vey_ComposeMgr::getInstance();
    // 3020 with 3030 does not match the formula and is refused with code 3, while 3020 with 3010
    // yields a 4040.
    compose->cs_combine_do(ComposeMode::formula, 14001, ComposeKind::monster, {spare(3020), spare(3030)});
    compose->cs_combine_do(ComposeMode::formula, 14001, ComposeKind::monster, {spare(3020), spare(3010)});
    std::vector<uint64_t> swords;
    for (int i = 0; i < 5; ++i) swords.push_back(sandbox::giveItem(player_, 10101));
    compose->cs_combine_do(ComposeMode::randomOfFive, 0, ComposeKind::equipment, swords);
    settle();
    // The product of the five swords is random, so a range is expected and not one id.
    EXPECT_THAT(answers,
                testing::ElementsAre(-3, 4040, testing::AllOf(testing::Ge(10201), testing::Le(10206))));
    // The total for three requests is 21500, of which the refused first one is part.
    EXPECT_EQ(coins - sandbox::balance(player_, Currency::coins), 20'000 + 1'500);

    const auto entrance = make<Vey_ComposeInterface>();
    // Asks for the lucky stars and the mega list; the star check below depends on the first of
    // these answers.
    entrance->onLoadingScene();
    const uint64_t material = sandbox::giveMonster(player_, 6030, 20);
    // Counted before the compose, because the sample player may already own some of this type.
    const int megas = monsters_->getGerNumByType(7130);
    entrance->cs_combine_do_mega(7130, material);
    settle();
    EXPECT_TRUE(entrance->isLuckyGerStar(4));
    EXPECT_FALSE(monsters_->isGerExist(material));
    EXPECT_EQ(monsters_->getGerNumByType(7130), megas + 1);
}

TEST_F(GrowthSandboxTest, TheMirrorReplacesAMonsterWithAnotherOfItsStar) {
    auto* mirror = Vey_ComposeMgr::getInstance();
    const uint64_t old = sandbox::spareMonsters(player_, 5010, 1).at(0);
    mirror->cs_ger_mirror_convert(old);
    // Asks for the mirror's state straight after the offer, so the offer read below also has to
    // survive that second answer.
    mirror->cs_ger_mirror_info();
    settle();
    const uint16_t offer = mirror->getNewGerTID();
    EXPECT_THAT(offer, testing::AnyOf(5020, 5030, 5040));
    const int before = monsters_->getGerNumByType(offer);

    mirror->cs_ger_mirror_commit(MirrorChoice::replace);
    settle();
    // The old monster must be gone from the player's list and from the mirror alike.
    EXPECT_FALSE(monsters_->isGerExist(old) || mirror->isInMirror(old));
    EXPECT_EQ(monsters_->getGerNumByType(offer), before + 1);
}

TEST_F(GrowthSandboxTest, TheTrainerChangesSkinAndSpecialization) {
    auto* skins = Vey_RoleSkinData::getInstance();
    auto* trainer = Vey_TrainerData::getInstance();
    skins->cs_skin_info();
    settle();
    // The skin after the first owned one serves as the new skin, so the test does not depend on a
    // fixed id.
    const int32_t next = skins->getSkinsArray().at(0).skinID + 1;
    // The order matters: the skin is composed before its first stage is activated and before it is
    // put on, and the specialization is cleared before another is chosen. The info requests come
    // last, so the state checked below has passed through the sandbox's own report.
    skins->cs_skin_compose(next);
    skins->cs_skin_activate(next, 1);
    skins->cs_skin_equip(next);
    skins->cs_skin_info();
    trainer->cs_trSpecial_clear();
    trainer->cs_trSpecial_select(Specialization::thunder);
    trainer->cs_trSpecial_info();
    settle();
    EXPECT_TRUE(skins->isWearSkin(next) && skins->isActivated(next, 1));
    EXPECT_EQ(trainer->getSpecailID(), Specialization::thunder);
}

TEST_F(GrowthSandboxTest, FeedingTheBookRaisesItsProgressAndBonuses) {
    auto* books = Vey_MagicBookManager::getInstance();
    books->cs_magicbook_summary();
    books->cs_magicBook_book_info(2);
    settle();
    // A copy, not a reference: feeding changes the stored book, and the comparisons below would
    // otherwise compare it with itself.
    const Vey_MagicBookData before = *books->findBook(2);

    const auto candidates = books->candidatesFor(before.entries.at(0), 0);
    // Asserted because candidates[0] is used next.
    ASSERT_EQ(candidates.size(), 2u) << "the third of the kind has a rank";
    books->cs_magicbook_swallow_ger(2, 1, candidates[0], 1);
    // Claims the reward of book 1 while book 2 is being fed, so the two results do not affect each
    // other.
    books->cs_magicBook_book_reward(1);
    settle();
    EXPECT_FALSE(monsters_->isGerExist(candidates[0]));
    EXPECT_GT(books->findBook(2)->process, before.process);
    // The one monster fed adds exactly 40 to attribute 1; the difference is compared because the
    // book already starts with bonuses.
    EXPECT_EQ(books->findBook(2)->getAttriNum(1), before.getAttriNum(1) + 40);
    EXPECT_TRUE(books->findBook(1)->isClaimed());
}

}  // namespace
