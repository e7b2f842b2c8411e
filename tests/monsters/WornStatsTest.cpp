// A monster's attack, life and fight power follow what it wears, by the values that its equipment page
// shows: the pieces and runes at their level and rank, the suits reached and the bonuses of the ranks. One
// of the line-up also has what the trainer wears, what the magic books grant the team, the partners' bonus
// and its destinies that are met, as the line-up page shows them. The record, the line-up's power and the
// sandbox's own figures, which its fights and comparisons use, agree.
#include "Game/growth/data/SpecializationRules.h"
#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/items/data/Vey_SuitEquipmentMgr.h"
#include "Game/monsters/data/AwakeTables.h"
#include "Game/monsters/data/GerBonuses.h"
#include "Game/monsters/data/GerDetailMessages.h"
#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/data/GerRules.h"
#include "Game/monsters/data/PartnerRules.h"
#include "Game/monsters/data/TrainerMessages.h"
#include "Game/monsters/data/ViewedLineUp.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/SkinMessages.h"
#include "Game/player/data/TalentMessages.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/player/data/Zan_TeamData.h"
#include "sandbox/growth/Specialization.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Talents.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/union/Union.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using enum eItem_Attribute_Type;

class WornStats : public SandboxAskTest {
protected:
    WornStats() {
        Zan_GerManager::getInstance()->cs_ger_info();
        ItemManager::getInstance()->cs_item_bag();
        ItemManager::getInstance()->cs_item_equip();
        Zan_TeamData::getInstance()->cs_ger_pos_list();
        Zan_TeamData::getInstance()->cs_ger_lieu_pos_list();
        settle();
        for (size_t book = 1; book <= books().size(); ++book) {
            Vey_MagicBookManager::getInstance()->cs_magicBook_book_info(static_cast<int8_t>(book));
            settle();
        }
    }

    static const std::vector<Vey_MagicBookData>& books() {
        return Vey_MagicBookManager::getInstance()->getArray();
    }

    static const GerData& record(uint64_t gerID) {
        const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(gerID);
        EXPECT_NE(monster, nullptr) << gerID;
        return *monster;
    }

    static std::vector<const ItemData*> wornBy(uint64_t gerID) {
        std::vector<const ItemData*> worn;
        for (const ItemData* item : ItemManager::getInstance()->getItems()) {
            if (item->itemGerID == gerID) worn.push_back(item);
        }
        return worn;
    }

    /// The last place first, so that the parts of a suit come off before the pieces below them.
    static std::vector<const ItemData*> wornLastFirst(uint64_t gerID) {
        std::vector<const ItemData*> worn = wornBy(gerID);
        std::ranges::sort(worn, std::greater{}, &ItemData::itemPos);
        return worn;
    }

    /// Attack and life as the record has them.
    static std::pair<uint32_t, uint64_t> figures(uint64_t gerID) {
        return {record(gerID).attack, record(gerID).hpMax};
    }

    /// What the line-up page shows of a monster's destinies that are met, in hundredths of a per cent.
    static StatBonus metDestinies(const GerData& monster) {
        constexpr int32_t attackPercent = 17, hpPercent = 18;
        StatBonus sum;
        for (const int32_t id : std::span(monster.getTemplete()->destinyIDs).first(4)) {
            const Zan_DestinyData* destiny =
                id ? Zan_DestinyManager::getInstance()->getDestinyDataByID(id) : nullptr;
            if (!destiny || destinyStateOf(monster, *destiny) == DestinyState::unmet) continue;
            for (const Zan_DestinyAttribute& bonus : destiny->destinyAttributeArray) {
                if (bonus.type == attackPercent) sum.attack += static_cast<int64_t>(bonus.value);
                if (bonus.type == hpPercent) sum.hp += static_cast<int64_t>(bonus.value);
            }
        }
        return sum;
    }

    /// Attack and life as the client's own tables add them up over what the client sees worn: by the
    /// monster, and for one of the line-up by the trainer too, with the totals of the magic book pages,
    /// the partners' bonus and the destinies that its page lights, and at last what the union's
    /// technologies add, as their window shows it.
    std::pair<uint32_t, uint64_t> expected(uint64_t gerID) {
        const GerData& monster = record(gerID);
        const GerData bare = sandbox::makeMonster(monster.typeID, monster.quallity, monster.level);
        WornTotals totals;
        std::map<uint16_t, int> parts;
        std::vector<const ItemData*> worn = wornBy(gerID);
        if (Zan_TeamData::getInstance()->IsInMainTeam(gerID)) {
            std::ranges::copy(trainerWears(), back_inserter(worn));
            for (const Vey_MagicBookData& book : books()) {
                for (const auto& [kind, value] : book.att)
                    totals.attributes[static_cast<eItem_Attribute_Type>(kind)] += static_cast<float>(value);
            }
            const StatBonus partners = partnerBonus(), destinies = metDestinies(monster);
            totals.attackBonus += partners.attack + destinies.attack;
            totals.lifeBonus += partners.hp + destinies.hp;
            // The learnt specialization, at the per cent that its window shows for the trainer's level.
            const int title = sandbox::learnedSpecialization(player_) - specializationOfTitle(0);
            if (title > 0 && kingdomOfTitle(title) == monster.getTemplete()->kingdom) {
                const int percent =
                    detailPercent(title, kingdomDetail, sandbox::trainer(player_).level).value();
                totals.attackBonus += percent * 100;
                totals.lifeBonus += percent * 100;
            }
        }
        // Its awakening is its own, in the line-up or not.
        const AwakeShare awakened = awakeShareOf(monster.awakeMap);
        totals.attackBonus += awakened.attackRate;
        totals.lifeBonus += awakened.hpRate;
        for (const ItemData* item : worn) {
            WornTotals one;
            one.add(*item);
            // A rune's page shows its percentages whole.
            const float percent = isRune(item->itemType) ? 100 : 1;
            one.attributes[attackPercent] *= percent;
            one.attributes[hpPercent] *= percent;
            for (const auto& [type, value] : one.attributes) totals.attributes[type] += value;
            totals.attackBonus += one.attackBonus;
            totals.lifeBonus += one.lifeBonus;
            if (item->itemPos >= 1 && item->itemPos <= 6 && item->getTemplete()->suitID != 0)
                ++parts[item->getTemplete()->suitID];
        }
        for (const auto& [suitID, count] : parts) {
            const auto* suit = Vey_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(suitID);
            for (const auto* option : suit->getActivateOptionsByPartCount(count)) {
                for (const auto& attribute : option->activateAttr)
                    totals.attributes[attribute.type] += attribute.value;
            }
        }
        const auto geared = [](double base, float added, double rate) {
            return (base + added) * (1 + rate / 10'000);
        };
        const bool inLineUp = Zan_TeamData::getInstance()->IsInMainTeam(gerID);
        if (inLineUp) {
            for (const auto& gains : {sandbox::talentGains(player_), sandbox::skinGains(player_)}) {
                totals.attributes[attack] += static_cast<float>(gains.contains(1) ? gains.at(1) : 0);
                totals.attributes[hp] += static_cast<float>(gains.contains(2) ? gains.at(2) : 0);
            }
        }
        const double attackAfter =
            inLineUp ? sandbox::technologyBonus(player_, sandbox::attackTechnology) : 0;
        const double lifeAfter = inLineUp ? sandbox::technologyBonus(player_, sandbox::lifeTechnology) : 0;
        return {static_cast<uint32_t>(geared(bare.attack, totals.attributes[attack],
                                             totals.attackBonus + totals.attributes[attackPercent]) +
                                      attackAfter),
                static_cast<uint64_t>(geared(static_cast<double>(bare.hpMax), totals.attributes[hp],
                                             totals.lifeBonus + totals.attributes[hpPercent]) +
                                      lifeAfter)};
    }

    static std::vector<const ItemData*> trainerWears() { return wornBy(ItemPosition::trainerOwner); }

    static const ItemData& trainersStaff() {
        for (const ItemData* item : trainerWears()) {
            if (item->itemPos == ItemPosition::trainerEquipment[0]) return *item;
        }
        throw std::logic_error("the trainer wears no staff");
    }

    void takeOff(const ItemData& item) {
        send(ItemDownEquip{item.itemUID, item.itemPos});
        settle();
    }

    sandbox::Player& player_ = connectAs(Profile::veteran);
};

TEST_F(WornStats, TheLineUpIsRatedByWhatItWears) {
    for (const uint64_t gerID : sandbox::veteranLineUp) {
        const GerData& monster = record(gerID);
        ASSERT_FALSE(wornBy(gerID).empty()) << gerID;
        const auto [attack, life] = expected(gerID);
        EXPECT_EQ(monster.attack, attack) << gerID;
        EXPECT_EQ(monster.hpMax, life) << gerID;
        EXPECT_EQ(monster.fightPower, monster.attack + monster.hpMax / 5) << gerID;
        EXPECT_EQ(sandbox::findMonster(player_, gerID)->fightPower, monster.fightPower) << gerID;
    }
    EXPECT_EQ(sandbox::teamPower(player_), Zan_TeamData::getInstance()->getFightPower());
}

/// The trainer's pieces give every monster of the line-up their attack and life, and no other monster.
TEST_F(WornStats, TheTrainersPiecesCountForTheLineUpAlone) {
    ASSERT_FALSE(trainerWears().empty());
    const uint64_t benched = sandbox::veteranPartners[0];
    const std::pair benchedFigures = figures(benched);
    EXPECT_EQ(benchedFigures, expected(benched));
    std::map<uint64_t, std::pair<uint32_t, uint64_t>> before;
    for (const uint64_t gerID : sandbox::veteranLineUp) before[gerID] = figures(gerID);

    const ItemData& staff = trainersStaff();
    const uint16_t level = staff.itemLevel;
    send(ItemMaxReinforce{staff.itemUID, ItemPosition::trainerOwner});
    settle();
    ASSERT_GT(trainersStaff().itemLevel, level);
    uint64_t power = 0;
    for (const uint64_t gerID : sandbox::veteranLineUp) {
        EXPECT_GT(figures(gerID).first, before[gerID].first) << gerID;
        EXPECT_EQ(figures(gerID), expected(gerID)) << gerID;
        power += record(gerID).fightPower;
    }
    EXPECT_EQ(Zan_TeamData::getInstance()->getFightPower(), power);
    EXPECT_EQ(sandbox::teamPower(player_), power);
    EXPECT_EQ(figures(benched), benchedFigures);

    // Out of the line-up the third has only its own; its place's power leaves the team's.
    const uint64_t third = sandbox::veteranLineUp[2];
    const uint64_t thirdsPower = record(third).fightPower;
    send(GerUnload{3});
    settle();
    EXPECT_LT(figures(third).first, before[third].first);
    EXPECT_EQ(figures(third), expected(third));
    // The others lose no more than the destinies that named it.
    uint64_t left = 0;
    for (const uint64_t gerID : sandbox::veteranLineUp) {
        if (gerID == third) continue;
        EXPECT_EQ(figures(gerID), expected(gerID)) << gerID;
        left += record(gerID).fightPower;
    }
    EXPECT_LE(left, power - thirdsPower);
    EXPECT_EQ(Zan_TeamData::getInstance()->getFightPower(), left);
}

/// The trainer's best pieces put on at once tell each monster of the line-up its new figures once.
TEST_F(WornStats, TheTrainersBestPiecesAtOnceAreToldOncePerMonster) {
    std::map<uint64_t, int> told;
    listen<GerUpdate>([&](const GerUpdate& update) { ++told[update.gerID]; });
    const std::vector<const ItemData*> before = trainerWears();
    send(ItemAutoUpEquip{ItemPosition::trainerOwner, AutoEquipMode::equipment});
    settle();
    ASSERT_NE(trainerWears(), before);
    for (const uint64_t gerID : sandbox::veteranLineUp) {
        EXPECT_EQ(told[gerID], 1) << gerID;
        EXPECT_EQ(figures(gerID), expected(gerID)) << gerID;
    }
    EXPECT_EQ(told.size(), std::size(sandbox::veteranLineUp));
}

/// Putting on the best at once never lowers the power it is for, a monster's own or for the trainer the
/// line-up's, and is the best: a second time finds nothing better. A star more at the first level is not
/// more.
TEST_F(WornStats, TheBestPiecesAtOnceNeverLowerThePower) {
    std::vector<uint64_t> owners{ItemPosition::trainerOwner};
    std::ranges::copy(sandbox::veteranLineUp, back_inserter(owners));
    constexpr uint8_t alreadyTheBest = 3;
    for (const uint64_t owner : owners) {
        for (const AutoEquipMode mode : {AutoEquipMode::equipment, AutoEquipMode::runes}) {
            const uint64_t power = Zan_TeamData::getInstance()->getFightPower();
            send(ItemAutoUpEquip{owner, mode});
            settle();
            EXPECT_GE(Zan_TeamData::getInstance()->getFightPower(), power) << owner;
            const auto again = ask<ItemAutoUpEquipResult>(ItemAutoUpEquip{owner, mode});
            EXPECT_EQ(again.result, alreadyTheBest) << owner;
        }
    }
    EXPECT_EQ(trainersStaff().itemID, 13404);
    for (const uint64_t gerID : sandbox::veteranLineUp) EXPECT_EQ(figures(gerID), expected(gerID)) << gerID;
}

/// A form filled in a magic book gives its bonus to every monster of the line-up: each is told once, and
/// then the team's power once. The bench has none of it.
TEST_F(WornStats, AFormFilledInAMagicBookCountsForTheLineUp) {
    const Vey_MagicBookGerData& entry = books().at(1).entries.at(0);
    ASSERT_EQ(entry.state, 0);
    const std::vector<uint64_t> spare = sandbox::spareMonsters(player_, entry.gerType, 1);
    ASSERT_EQ(spare.size(), 1u);
    const int64_t bookAttack = books().at(1).getAttriNum(1);
    const uint64_t benched = sandbox::veteranPartners[0];
    const std::pair benchedFigures = figures(benched);
    std::map<uint64_t, std::pair<uint32_t, uint64_t>> before;
    for (const uint64_t gerID : sandbox::veteranLineUp) before[gerID] = figures(gerID);
    std::map<uint64_t, int> told;
    int powersTold = 0;
    listen<GerUpdate>([&](const GerUpdate& update) { ++told[update.gerID]; });
    listen<GerRefreshPower>([&](const GerRefreshPower&) { ++powersTold; });

    Vey_MagicBookManager::getInstance()->cs_magicbook_swallow_ger(2, entry.orderID, spare[0], 1);
    settle();
    ASSERT_EQ(entry.state, 1);
    EXPECT_GT(books().at(1).getAttriNum(1), bookAttack);
    uint64_t power = 0;
    for (const uint64_t gerID : sandbox::veteranLineUp) {
        EXPECT_GT(figures(gerID).first, before[gerID].first) << gerID;
        EXPECT_GT(figures(gerID).second, before[gerID].second) << gerID;
        EXPECT_EQ(figures(gerID), expected(gerID)) << gerID;
        EXPECT_EQ(told[gerID], 1) << gerID;
        power += record(gerID).fightPower;
    }
    EXPECT_EQ(told.size(), std::size(sandbox::veteranLineUp));
    EXPECT_EQ(powersTold, 1);
    EXPECT_EQ(Zan_TeamData::getInstance()->getFightPower(), power);
    EXPECT_EQ(figures(benched), benchedFigures);
}

/// The fourth and the fifth of the line-up wear one kind of piece. Refining the fourth's with the fifth's
/// leaves the fifth without it, and both are told their figures.
TEST_F(WornStats, ARefineThatEatsAPieceWornByAnotherRestatesBoth) {
    const uint64_t eater = sandbox::veteranLineUp[3], loser = sandbox::veteranLineUp[4];
    const auto pieceOf = [](uint64_t gerID) {
        const std::vector<const ItemData*> worn = wornBy(gerID);
        const auto first = std::ranges::find(worn, uint8_t{1}, &ItemData::itemPos);
        EXPECT_NE(first, worn.end()) << gerID;
        return *first;
    };
    const ItemData &piece = *pieceOf(eater), &material = *pieceOf(loser);
    ASSERT_EQ(piece.itemID, material.itemID);
    const uint64_t materialUid = material.itemUID;
    const size_t losersPieces = wornBy(loser).size();
    const uint64_t losersPower = record(loser).fightPower;

    send(ItemUpRank{piece.itemUID, materialUid, eater, loser});
    settle();
    ASSERT_TRUE(std::ranges::none_of(ItemManager::getInstance()->getItems(),
                                     [&](const ItemData* item) { return item->itemUID == materialUid; }));
    ASSERT_EQ(wornBy(loser).size(), losersPieces - 1);
    EXPECT_LT(record(loser).fightPower, losersPower);
    uint64_t power = 0;
    for (const uint64_t gerID : sandbox::veteranLineUp) {
        EXPECT_EQ(figures(gerID), expected(gerID)) << gerID;
        EXPECT_EQ(sandbox::findMonster(player_, gerID)->fightPower, record(gerID).fightPower) << gerID;
        power += record(gerID).fightPower;
    }
    EXPECT_EQ(Zan_TeamData::getInstance()->getFightPower(), power);
}

/// A monster that takes a place in the line-up gets the pieces of the one it replaces and what the trainer
/// wears: both are told their figures, and the team's power is told once for the change.
TEST_F(WornStats, TakingAPlaceTellsTheTeamsPowerOnce) {
    const auto* team = Zan_TeamData::getInstance();
    const GerData* newcomer = nullptr;
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
        if (!team->IsFindInTeam(monster->typeID) && !team->IsFindInLiTeam(monster->typeID) &&
            !isExperienceGerType(monster->typeID) && !newcomer)
            newcomer = monster;
    }
    ASSERT_NE(newcomer, nullptr);
    const uint64_t gerID = newcomer->gerID, former = sandbox::veteranLineUp[5];
    const size_t formersPieces = wornBy(former).size();
    ASSERT_GT(formersPieces, 0u);
    std::map<uint64_t, int> told;
    int powersTold = 0;
    listen<GerUpdate>([&](const GerUpdate& update) { ++told[update.gerID]; });
    listen<GerRefreshPower>([&](const GerRefreshPower&) { ++powersTold; });

    send(GerStandup{6, gerID});
    settle();
    ASSERT_TRUE(team->IsInMainTeam(gerID));
    EXPECT_EQ(powersTold, 1);
    EXPECT_EQ(told[gerID], 1);
    EXPECT_EQ(told[former], 1);
    EXPECT_EQ(wornBy(gerID).size(), formersPieces);
    EXPECT_EQ(figures(gerID), expected(gerID));
    EXPECT_EQ(figures(former), expected(former));
    EXPECT_EQ(record(former).fightPower, sandbox::findMonster(player_, former)->fightPower);
    uint64_t power = 0;
    for (const TeamSlot& slot : team->getTeam()) power += slot.gerID ? record(slot.gerID).fightPower : 0;
    EXPECT_EQ(team->getFightPower(), power);
    EXPECT_EQ(sandbox::teamPower(player_), power);
}

/// A partner in an open place, and one whose kind a destiny of the line-up names: the page's partner bonus
/// or the destiny's bonus is in every figure it shows, and the line-up's power follows, told once.
TEST_F(WornStats, PartnersAndMetDestiniesCountForTheLineUp) {
    const auto* team = Zan_TeamData::getInstance();
    const auto isFree = [&](const GerData& monster) {
        return !team->IsFindInTeam(monster.typeID) && !team->IsFindInLiTeam(monster.typeID) &&
               !isExperienceGerType(monster.typeID);
    };
    const auto ownedFree = [&](auto fits) -> const GerData* {
        for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
            if (isFree(*monster) && fits(*monster)) return monster;
        }
        return nullptr;
    };
    const auto unmetDestinyOf = [&](const GerData& monster) -> const Zan_DestinyData* {
        for (const int32_t id : std::span(monster.getTemplete()->destinyIDs).first(4)) {
            const auto* destiny = id ? Zan_DestinyManager::getInstance()->getDestinyDataByID(id) : nullptr;
            if (destiny && destiny->needsMonsters() &&
                destinyStateOf(monster, *destiny) == DestinyState::unmet)
                return destiny;
        }
        return nullptr;
    };
    // The line-up's monster whose destiny the newcomer meets, if any.
    struct Case {
        const char* name;
        const GerData* newcomer;
        const GerData* bonded;
        const Zan_DestinyData* destiny;
    };
    std::vector<Case> cases(1);
    for (const uint64_t gerID : sandbox::veteranLineUp) {
        const Zan_DestinyData* destiny = unmetDestinyOf(record(gerID));
        const GerData* partner = destiny ? ownedFree([&](const GerData& monster) {
            return monster.typeID == destiny->destinyNeeds[0];
        })
                                         : nullptr;
        if (partner && cases.size() == 1)
            cases.push_back({"a destiny met", partner, &record(gerID), destiny});
    }
    const uint16_t bondKind = cases.size() == 2 ? cases[1].newcomer->typeID : 0;
    cases[0] = {"a partner", ownedFree([&](const GerData& monster) {
                    return monster.typeID != bondKind && partnerBonusOf(monster);
                })};
    ASSERT_EQ(cases.size(), 2u);
    int powersTold = 0;
    listen<GerRefreshPower>([&](const GerRefreshPower&) { ++powersTold; });

    for (uint8_t place = 3; const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_NE(each.newcomer, nullptr);
        const StatBonus partnersBefore = partnerBonus();
        const RankAddTempLete* row = partnerBonusOf(*each.newcomer);
        std::map<uint64_t, uint32_t> attackBefore;
        for (const uint64_t gerID : sandbox::veteranLineUp) attackBefore[gerID] = record(gerID).attack;
        powersTold = 0;

        send(GerLieuStandup{place++, each.newcomer->gerID});
        settle();
        ASSERT_TRUE(team->IsFindInLiTeam(each.newcomer->typeID));
        EXPECT_EQ(partnerBonus().attack, partnersBefore.attack + (row ? row->attackAdd : 0));
        EXPECT_EQ(partnerBonus().hp, partnersBefore.hp + (row ? row->hpAdd : 0));
        if (each.bonded) EXPECT_NE(destinyStateOf(*each.bonded, *each.destiny), DestinyState::unmet);
        uint64_t power = 0;
        for (const uint64_t gerID : sandbox::veteranLineUp) {
            EXPECT_EQ(figures(gerID), expected(gerID)) << gerID;
            EXPECT_EQ(sandbox::findMonster(player_, gerID)->fightPower, record(gerID).fightPower) << gerID;
            if (row || each.bonded == &record(gerID)) EXPECT_GT(record(gerID).attack, attackBefore[gerID]);
            power += record(gerID).fightPower;
        }
        EXPECT_EQ(powersTold, 1);
        EXPECT_EQ(team->getFightPower(), power);
        EXPECT_EQ(sandbox::teamPower(player_), power);
    }
}

/// The third of the line-up wears four parts of one suit, whose third part gives life.
TEST_F(WornStats, TakingPiecesOffAndLeavingTheLineUpLowerTheFiguresDownToTheBareMonster) {
    const uint64_t gerID = sandbox::veteranLineUp[2];
    const std::vector<const ItemData*> worn = wornLastFirst(gerID);
    ASSERT_EQ(worn.size(), 4u);
    uint64_t life = record(gerID).hpMax;
    uint64_t teamPower = Zan_TeamData::getInstance()->getFightPower();
    const uint64_t special = sandbox::teamPower(player_) - teamPower;
    for (const ItemData* item : worn) {
        const uint64_t power = record(gerID).fightPower;
        takeOff(*item);
        const GerData& monster = record(gerID);
        EXPECT_LT(monster.hpMax, life) << item->itemID;
        EXPECT_EQ(figures(gerID), expected(gerID)) << item->itemID;
        EXPECT_EQ(Zan_TeamData::getInstance()->getFightPower(), teamPower - (power - monster.fightPower));
        EXPECT_EQ(sandbox::teamPower(player_), Zan_TeamData::getInstance()->getFightPower() + special);
        life = monster.hpMax;
        teamPower = Zan_TeamData::getInstance()->getFightPower();
    }
    // Out of the line-up it has nothing of the trainer's either.
    send(GerUnload{3});
    settle();
    const GerData& monster = record(gerID);
    const GerData bare = sandbox::makeMonster(monster.typeID, monster.quallity, monster.level);
    EXPECT_EQ(monster.attack, bare.attack);
    EXPECT_EQ(monster.hpMax, bare.hpMax);
}

TEST_F(WornStats, APieceThatReachesASuitOptionAddsItsBonus) {
    const uint64_t gerID = sandbox::veteranLineUp[2];
    const std::vector<const ItemData*> worn = wornLastFirst(gerID);
    ASSERT_EQ(worn.size(), 4u);
    const ItemData fourth = *worn[0], third = *worn[1];
    takeOff(fourth);
    takeOff(third);
    const uint64_t withTwo = record(gerID).hpMax;

    // The suit's option for three parts gives 1600 life, on top of the piece's own.
    send(ItemUpEquip{gerID, third.itemPos, third.itemUID});
    settle();
    const float pieceLife = third.getTemplete()->getAtrribute(hp, &third);
    EXPECT_GE(record(gerID).hpMax, withTwo + static_cast<uint64_t>(pieceLife) + 1600);
    EXPECT_EQ(figures(gerID), expected(gerID));
}

TEST_F(WornStats, ALowerLevelCopyOfAPieceGivesLess) {
    const uint64_t gerID = sandbox::veteranLineUp[2];
    const ItemData* worn = wornBy(gerID).front();
    const ItemData* spare = nullptr;
    for (const ItemData* item : ItemManager::getInstance()->getItems()) {
        if (!item->getUsed() && item->itemType == worn->itemType && item->itemLevel < worn->itemLevel)
            spare = item;
    }
    ASSERT_NE(spare, nullptr);
    const uint64_t life = record(gerID).hpMax, power = record(gerID).fightPower;
    send(ItemUpEquip{gerID, worn->itemPos, spare->itemUID});
    settle();
    EXPECT_LT(record(gerID).fightPower, power);
    EXPECT_LE(record(gerID).hpMax, life);
    EXPECT_EQ(figures(gerID), expected(gerID));
}

/// The lion leads the line-up with 猛攻3级 and 坚韧2级 and has its third slot open. What a slot awakens,
/// and each kind of skill taken over from a recast, is in its figures at once: attack and life, the unique
/// skill's rate, and the starting energy and life steal of its detailed figures. It is told, and the
/// line-up's power follows.
TEST_F(WornStats, AwakeningAndATakenRecastCountAtOnce) {
    const uint64_t lion = sandbox::veteranLineUp[0];
    constexpr uint8_t slot = 3;
    constexpr int startingEnergy = 11, lifeSteal = 13;
    const auto detail = [&](int type) {
        const auto reply = ask<GerDetailReply>(GerDetail{lion});
        return reply.values[std::ranges::find(GerDetailReply::types, type) - GerDetailReply::types.begin()];
    };
    const auto uniqueRate = [&] { return record(lion).demageRateMap.at(1).uniqueRate; };
    const int energyBefore = detail(startingEnergy), stealBefore = detail(lifeSteal);
    const uint32_t uniqueBefore = uniqueRate();
    EXPECT_EQ(figures(lion), expected(lion));
    std::map<uint64_t, int> told;
    int powersTold = 0;
    listen<GerUpdate>([&](const GerUpdate& update) { ++told[update.gerID]; });
    listen<GerRefreshPower>([&](const GerRefreshPower&) { ++powersTold; });

    const auto awakened = ask<AwakeGerResult>(AwakeGer{lion, slot});
    ASSERT_EQ(awakened.result, 1);
    EXPECT_EQ(told[lion], 1);
    EXPECT_EQ(figures(lion), expected(lion));

    struct Case {
        uint32_t skillID;
        std::pair<int, int> attackAndLife;  // how they move from the case before: -1, 0 or 1
    };
    const Case cases[] = {
        {305, {0, 0}},  // whatever came before it, after the next it is the base
        {105, {1, 0}}, {205, {-1, 1}}, {405, {0, -1}}, {505, {0, 0}},
    };
    for (bool first = true; const Case& each : cases) {
        SCOPED_TRACE(each.skillID);
        const auto before = figures(lion);
        told.clear();
        powersTold = 0;
        sandbox::findMonster(player_, lion)->resetAwakeMap[slot] = each.skillID;
        const auto taken = ask<AwakeExchangeSkillResult>(AwakeExchangeSkill{lion, slot});
        ASSERT_EQ(taken.result, 1);
        EXPECT_EQ(record(lion).awakeMap.at(slot), each.skillID);
        EXPECT_EQ(told[lion], 1);
        EXPECT_EQ(figures(lion), expected(lion));
        if (!std::exchange(first, false)) {
            const auto sign = [](auto after, auto was) { return (after > was) - (after < was); };
            EXPECT_EQ(sign(figures(lion).first, before.first), each.attackAndLife.first);
            EXPECT_EQ(sign(figures(lion).second, before.second), each.attackAndLife.second);
            EXPECT_EQ(powersTold, figures(lion) != before ? 1 : 0);
        }
        const AwakeShare share = awakeShareOf(each.skillID);
        EXPECT_EQ(uniqueRate(), uniqueBefore + static_cast<uint32_t>(share.uniqueDamageRate));
        EXPECT_EQ(detail(startingEnergy), energyBefore + share.startingEnergy);
        EXPECT_EQ(detail(lifeSteal), stealBefore + share.lifeSteal);
        EXPECT_EQ(sandbox::findMonster(player_, lion)->fightPower, record(lion).fightPower);
        EXPECT_EQ(Zan_TeamData::getInstance()->getFightPower(), sandbox::teamPower(player_));
    }
}

/// The veteran has studied 强攻 to level 5 ("全队攻击+1000"), 体魄 to 3 ("全队生命+3000"), 锐眼 to 1
/// ("全队命中+5"), 会心 to 2 and 坚韧 to 1. Each counts for every monster of the line-up, in its attack, life
/// or detailed figures, and taking a level back, or a new one whose study is complete, moves them at once;
/// the bench has none.
TEST_F(WornStats, StudiedTalentsAndActivatedSkinsCountForTheLineUp) {
    const uint64_t lion = sandbox::veteranLineUp[0], benched = sandbox::veteranPartners[0];
    constexpr int hit = 9;
    const auto detail = [&](uint64_t gerID, int type) {
        const auto reply = ask<GerDetailReply>(GerDetail{gerID});
        return reply.values[std::ranges::find(GerDetailReply::types, type) - GerDetailReply::types.begin()];
    };
    EXPECT_EQ(sandbox::talentGains(player_),
              (std::map<int, int>{{1, 1000}, {2, 3000}, {7, 10}, {8, 5}, {hit, 5}}));
    const std::pair benchedFigures = figures(benched);
    const int benchedHit = detail(benched, hit);

    struct Case {
        int32_t talent;
        std::pair<int, int> attackAndLife;  // how they move: -1, 0 or 1
        int hitMoves;
    };
    const Case cases[] = {{1, {-1, 0}, 0}, {2, {0, -1}, 0}, {3, {0, 0}, -5}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.talent);
        const auto before = figures(lion);
        const int hitBefore = detail(lion, hit);
        ASSERT_EQ(ask<TalentUndoResult>(TalentUndo{each.talent}).result, 1);
        const auto sign = [](auto after, auto was) { return (after > was) - (after < was); };
        EXPECT_EQ(sign(figures(lion).first, before.first), each.attackAndLife.first);
        EXPECT_EQ(sign(figures(lion).second, before.second), each.attackAndLife.second);
        EXPECT_EQ(detail(lion, hit), hitBefore + each.hitMoves);
        for (const uint64_t gerID : sandbox::veteranLineUp)
            EXPECT_EQ(figures(gerID), expected(gerID)) << gerID;
    }
    EXPECT_EQ(figures(benched), benchedFigures);
    EXPECT_EQ(detail(benched, hit), benchedHit);

    // The veteran's skin has its first hidden attribute, "全队攻击+100"; its second, "全队生命+600", raises
    // the line-up's life as soon as it is activated.
    const auto wardrobe = ask<SkinInfoReply>(SkinInfo{});
    ASSERT_EQ(wardrobe.skins.size(), 1u);
    EXPECT_EQ(sandbox::skinGains(player_), (std::map<int, int>{{1, 100}}));
    const auto unskinned = figures(lion);
    ASSERT_EQ(ask<SkinActivateResult>(SkinActivate{{wardrobe.skins[0].skinID, 2}}).result, skinSuccess);
    EXPECT_EQ(sandbox::skinGains(player_), (std::map<int, int>{{1, 100}, {2, 600}}));
    EXPECT_EQ(figures(lion).first, unskinned.first);
    EXPECT_GT(figures(lion).second, unskinned.second);
    for (const uint64_t gerID : sandbox::veteranLineUp) EXPECT_EQ(figures(gerID), expected(gerID)) << gerID;
    EXPECT_EQ(figures(benched), benchedFigures);

    // Studied again, a level counts once its study is complete.
    const auto without = figures(lion);
    ASSERT_EQ(ask<TalentStudyResult>(TalentStudy{1}).result, 1);
    EXPECT_EQ(figures(lion), without);
    sandbox_.server().passTime(3001);
    settle();
    EXPECT_GT(figures(lion).first, without.first);
    EXPECT_EQ(figures(lion), expected(lion));
    EXPECT_EQ(Zan_TeamData::getInstance()->getFightPower(), sandbox::teamPower(player_));
}

/// The learnt specialization raises the attack and life of the line-up's monsters of its kingdom by the
/// per cent that its window shows ("草系精灵的攻击提高%d%%，生命提高%d%%"); forgetting it takes that away,
/// and the team's power follows at once.
TEST_F(WornStats, TheLearntSpecializationRaisesItsKingdomInTheLineUp) {
    const auto kingdomOf = [](uint64_t gerID) { return record(gerID).getTemplete()->kingdom; };
    const auto count = [&](int kingdom) {
        return std::ranges::count_if(sandbox::veteranLineUp,
                                     [&](uint64_t id) { return kingdomOf(id) == kingdom; });
    };
    ASSERT_EQ(sandbox::learnedSpecialization(player_), Specialization::grass);
    ASSERT_GT(count(kingdomOfTitle(3)), 0);
    ASSERT_GT(count(kingdomOfTitle(2)), 0);
    const int level = sandbox::trainer(player_).level;
    ASSERT_EQ(detailPercent(3, kingdomDetail, level), 33) << level;
    const uint64_t benched = sandbox::veteranPartners[0];
    const std::pair benchedFigures = figures(benched);

    struct Case {
        const char* step;
        bool forget;
        int16_t learnt;  // after the step
    };
    const Case cases[] = {{"forget grass", true, Specialization::none},
                          {"learn fire", false, Specialization::fire},
                          {"forget fire", true, Specialization::none},
                          {"learn grass", false, Specialization::grass}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.step);
        std::map<uint64_t, std::pair<uint32_t, uint64_t>> before;
        for (const uint64_t gerID : sandbox::veteranLineUp) before[gerID] = figures(gerID);
        const int16_t was = sandbox::learnedSpecialization(player_);
        const uint8_t result = each.forget ? ask<TrSpecialClearResult>(TrSpecialClear{}).result
                                           : ask<TrSpecialSelectResult>(TrSpecialSelect{each.learnt}).result;
        ASSERT_EQ(result, trSpecialSuccess);
        ASSERT_EQ(sandbox::learnedSpecialization(player_), each.learnt);
        const int moved = kingdomOfTitle((each.forget ? was : each.learnt) - specializationOfTitle(0));
        uint64_t power = 0;
        for (const uint64_t gerID : sandbox::veteranLineUp) {
            SCOPED_TRACE(gerID);
            const auto [attack, life] = figures(gerID);
            EXPECT_EQ(figures(gerID), expected(gerID));
            if (kingdomOf(gerID) != moved) {
                EXPECT_EQ(figures(gerID), before[gerID]);
            } else if (each.forget) {
                EXPECT_LT(attack, before[gerID].first);
                EXPECT_LT(life, before[gerID].second);
            } else {
                EXPECT_GT(attack, before[gerID].first);
                EXPECT_GT(life, before[gerID].second);
            }
            power += record(gerID).fightPower;
        }
        EXPECT_EQ(Zan_TeamData::getInstance()->getFightPower(), power);
        EXPECT_EQ(sandbox::teamPower(player_), power);
        EXPECT_EQ(figures(benched), benchedFigures);
    }
    // One learnt stands until it is forgotten.
    EXPECT_EQ(ask<TrSpecialSelectResult>(TrSpecialSelect{Specialization::water}).result, 2);
}

/// The specialization's team details raise the detailed figures of every monster of the line-up by the
/// per cent that its window shows ("队伍的护甲提高%d%%"): a whole figure by that share of itself, to the
/// nearest, and life steal, shown as a per cent, by the points. Forgetting takes them away; the bench has
/// none.
TEST_F(WornStats, TheSpecializationsTeamDetailsRaiseTheLineUpsDetailedFigures) {
    const uint64_t lion = sandbox::veteranLineUp[0], benched = sandbox::veteranPartners[0];
    const auto details = [&](uint64_t gerID) {
        const auto reply = ask<GerDetailReply>(GerDetail{gerID});
        std::map<int, int> read;
        for (size_t i = 0; i < reply.values.size(); ++i) read[GerDetailReply::types[i]] = reply.values[i];
        return read;
    };
    const int level = sandbox::trainer(player_).level;
    const auto percent = [&](int title, int detail) { return detailPercent(title, detail, level).value(); };
    const std::map benchedDetails = details(benched);
    const std::map grassLion = details(lion);
    ASSERT_EQ(ask<TrSpecialClearResult>(TrSpecialClear{}).result, trSpecialSuccess);
    const std::map plain = details(lion);
    const auto whole = [&](int type, int share) {
        return static_cast<int>(std::lround(plain.at(type) * (100.0 + share) / 100.0));
    };

    struct Case {
        int16_t learnt;
        std::map<int, int> raised;  // type: its figure once learnt
    };
    constexpr int armourPiercing = 3, armour = 4, crit = 7, tough = 8, leech = 13;
    const Case cases[] = {
        {Specialization::grass,
         {{armour, whole(armour, percent(3, 3))}, {tough, whole(tough, percent(3, 5))}}},
        {Specialization::fire,
         {{crit, whole(crit, percent(2, 3))}, {armourPiercing, whole(armourPiercing, percent(2, 5))}}},
        {Specialization::water, {{leech, plain.at(leech) + 100 * percent(1, 5)}}},
        {Specialization::thunder, {}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.learnt);
        ASSERT_EQ(ask<TrSpecialSelectResult>(TrSpecialSelect{each.learnt}).result, trSpecialSuccess);
        std::map want = plain;
        for (const auto& [type, figure] : each.raised) {
            EXPECT_NE(figure, plain.at(type)) << type;
            want[type] = figure;
        }
        EXPECT_EQ(details(lion), want);
        if (each.learnt == Specialization::grass) EXPECT_EQ(details(lion), grassLion);
        EXPECT_EQ(details(benched), benchedDetails);
        ASSERT_EQ(ask<TrSpecialClearResult>(TrSpecialClear{}).result, trSpecialSuccess);
        EXPECT_EQ(details(lion), plain);
    }
}

}  // namespace
