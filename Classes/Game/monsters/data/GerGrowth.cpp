/*
 * Picks candidates and computes previews for eating, rank-up, awakening and the mirror, from the
 * monsters and tables that Zan_GerManager holds. Food travels as ids that are looked up again on
 * use, while rank-up works on the records themselves. Only addFoodAutomatically and trimAwakenings
 * write to what they are given: the one extends the caller's list, the other edits the monster.
 */
#include "Game/monsters/data/GerGrowth.h"

#include <ranges>

#include "Common/Lookup.h"
#include "Game/monsters/data/Vey_AwakeManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"

namespace {

constexpr int highestCommonStar = 2;
constexpr int lowestMirrorStar = 5;
constexpr uint16_t rareKinds[] = {7120, 7130, 7140, 7150, 7180, 7190, 7200, 7210,
                                  7220, 7230, 7240, 7250, 7260, 7270, 7280};

const Zan_GerManager& store() {
    return *Zan_GerManager::getInstance();
}

bool isEnergyBlock(const GerData* monster) {
    return isExperienceGerType(monster->typeID);
}

/// The ranks from one awakening slot to the next.
int ranksPerSlot(const GerData& monster) {
    // Slot 1 is open from rank 0, so the rank that slot 2 needs is also the spacing. It serves as
    // a divisor below and must not be 0.
    return Vey_AwakeManager::getInstance()->tables().rankNeeded(monster.typeID, 2);
}

size_t openSlots(const GerData& monster) {
    // With a spacing of 5, ranks 0 to 4 open one slot, rank 5 opens the second and rank 10 the
    // third.
    return static_cast<size_t>(monster.quallity / ranksPerSlot(monster)) + 1;
}

}  // namespace

bool isSpareGer(const GerData& monster) {
    return !monster.isHomelandGer && !Zan_TeamData::getInstance()->checkInTeam(monster.gerID);
}

// Level-up

int64_t previewFoodExp(const GerIds& food) {
    int64_t sum = 0;
    for (const uint64_t uid : food) {
        if (const GerData* monster = store().getGerDataByUID(uid))
            sum += std::min(calGerEatPreviewExp(monster->getTemplateStar(), monster->exp), INT64_MAX - sum);
    }
    return sum;
}

uint16_t levelWithExp(const GerData& monster, uint64_t gain, int trainerLevel) {
    // The gain is cut the same way, as an unsigned sum that wrapped would show a far lower level.
    const uint64_t exp = monster.exp + std::min(gain, UINT64_MAX - monster.exp);
    return static_cast<uint16_t>(std::min<int>(store().calLevelByExp(exp), trainerLevel));
}

bool hasPreciousFood(const GerIds& food) {
    return std::ranges::any_of(
        food, [](uint64_t uid) { return store().getGerTemplateStarByUID(uid) > highestCommonStar; });
}

void addFoodAutomatically(GerIds& food, const GerData& target, int trainerLevel) {
    const uint64_t levelEnd = store().getExpByLevel(trainerLevel);
    // getExpByLevel(n) is where level n ends, so the entry before the trainer's level is where
    // that level begins.
    const uint64_t cap = levelEnd > 1 ? store().getExpByLevel(trainerLevel - 1) : levelEnd;
    // A target already past the cap needs 0, where a plain unsigned difference would wrap to a
    // huge number; the loop then returns at once.
    uint64_t need = cap - std::min(cap, target.exp);

    const auto& owned = store().getGerDataArray();
    const bool onlyBlocks = std::ranges::any_of(owned, isEnergyBlock);
    // Taking the least first relies on the manager's array having them at its end.
    for (const GerData* monster : owned | std::views::reverse) {
        // Food that was in the list before the call counts towards the limit too.
        if (need == 0 || food.size() >= mostGerFood) return;
        if (!isSpareGer(*monster) || monster->gerID == target.gerID || contains(food, monster->gerID) ||
            monster->getTemplateStar() > highestCommonStar || (onlyBlocks && !isEnergyBlock(monster))) {
            continue;
        }
        food.push_back(monster->gerID);
        // The last pick may be worth more than is needed: with 30 to go and a worth of 50, need
        // becomes 0 and the pick stays.
        need -= std::min(need, static_cast<uint64_t>(store().calEatExpByUID(monster->gerID)));
    }
}

// Rank-up

const GerData* defaultRankUpMaterial(const GerData& target) {
    const auto worth = [&](const GerData* monster) {
        // Compared from left to right, so kind matters only at equal rank and level. False sorts
        // before true, which puts the target's own kind first.
        return std::tuple(monster->quallity, monster->level, monster->typeID != target.typeID);
    };
    const int star = target.getTemplateStar();
    const GerData* least = nullptr;
    for (const GerData* monster : store().getGerDataArray()) {
        const bool fits = monster->gerID != target.gerID && monster->getTemplateStar() == star &&
                          !isEnergyBlock(monster) && isSpareGer(*monster);
        // The strict comparison keeps the earlier monster of the array on a full tie.
        if (fits && (!least || worth(monster) < worth(least))) least = monster;
    }
    return least;
}

RankUpPreview previewRankUp(const GerData& target, const GerData* material, int trainerLevel) {
    const GerTables& tables = store().tables();
    const int star = target.getTemplateStar();
    // No material counts as one of rank 0. From rank 3, a material of rank 2 leads to 3 + 2 + 1 =
    // 6; from rank 8, one of rank 4 stops at 9, the end of the form.
    const auto rank = static_cast<uint16_t>(gerRankAfter(target.quallity, material ? material->quallity : 0));
    if (material) {
        // The material's whole experience passes over here, unlike in eating, which gives half and
        // a bonus.
        return {
            rank, levelWithExp(target, material->exp, trainerLevel),
            tables.calRankUpCoins(star, target.quallity, material->getTemplateStar(), material->quallity)};
    }
    const auto* before = tables.findQualityCost(star, target.quallity);
    const auto* after = tables.findQualityCost(star, std::min<int>(rank, maxGerRank - 1));
    // The price is the difference of two rows: 500 before and 800 after make 300. A missing row
    // before counts as 0; a missing one after makes the price 0.
    return {rank, target.level, after ? after->coin - (before ? before->coin : 0) : 0};
}

std::string_view rankUpWarning(const GerData& material) {
    // Only the first question that applies is asked, so rarity outweighs rank, and rank outweighs
    // level.
    if (contains(rareKinds, material.typeID))
        return "您当前使用的宠物较为稀有，您确定要将它当作为进化材料来使用吗?";
    if (material.quallity > 0) return "训练师,消耗的材料品阶大于0级,您是否需要继续?";
    if (material.level > 1) return "训练师,消耗的材料等级大于1级,您是否需要继续?";
    return {};
}

// Awakening

AwakeSlotState awakeSlotState(const GerData& monster, int slot) {
    const size_t awakened = monster.awakeMap.size();
    if (std::cmp_less_equal(slot, awakened)) return AwakeSlotState::awakened;
    // Slots awaken in order: with three open and one awakened, slot 2 is next and slot 3 stays
    // locked although the rank opens it.
    const bool isNext = std::cmp_equal(slot, awakened + 1) && std::cmp_less_equal(slot, openSlots(monster));
    return isNext ? AwakeSlotState::next : AwakeSlotState::locked;
}

bool downRankLosesAwakening(const GerData& monster) {
    // Only a rank on a multiple of the spacing closes a slot when it drops. At rank 10 with a
    // spacing of 5, that is the third, so it matters only if three are awakened.
    return monster.quallity % ranksPerSlot(monster) == 0 && monster.awakeMap.size() >= openSlots(monster);
}

void trimAwakenings(GerData& monster) {
    // Reads the rank after it was lowered. One rank closes at most one slot: from 10 to 9 with a
    // spacing of 5, two stay open and slot 3 goes.
    const size_t open = openSlots(monster);
    // A recast of a slot that is gone goes with it, however few other slots have one.
    const auto closed = static_cast<uint8_t>(open + 1);
    if (open < monster.awakeMap.size() || open < monster.resetAwakeMap.size()) {
        monster.awakeMap.erase(closed);
        monster.resetAwakeMap.erase(closed);
    }
}

// The mirror

GerIds mirrorCandidates() {
    GerIds found;
    for (const GerData* monster : store().getGerDataArray()) {
        if (monster->quallity >= maxGerRank && monster->getTemplateStar() >= lowestMirrorStar &&
            isSpareGer(*monster)) {
            found.push_back(monster->gerID);
        }
    }
    return found;
}
