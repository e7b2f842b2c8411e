/*
 * Selects owned monsters for the windows by star, rank or kind, and checks compose materials. The
 * list queries go through `pickMonsters`, which applies the shared exclusions and the line-up
 * filter, so each query only adds its own test. Ids come out in the order of the manager's list.
 */
#include "Game/monsters/data/NSGameHelperQueries.h"

#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/RewardTempleteValue.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/data/NSGameHelperShapes.h"

namespace NSGameHelper {
namespace {

bool isLinedUp(const GerData& monster) {
    return Zan_TeamData::getInstance()->checkInTeam(monster.gerID);
}

bool hasStar(const GerData& monster, int star) {
    // The kind is checked first, so a monster whose kind is unknown matches no star at all.
    return monster.getTemplete() && monster.getTemplateStar() == star;
}

Uids pickMonsters(LineUpFilter filter, std::predicate<const GerData&> auto fits) {
    Uids uids;
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
        // Left out before `fits` runs, so no query can let these back in.
        if (monster->isHomelandGer || checkIsExperienceCard(monster->typeID)) continue;
        // The line-up is asked only about monsters that fit.
        if (fits(*monster) && passes(filter, isLinedUp(*monster))) uids.push_back(monster->gerID);
    }
    return uids;
}

}  // namespace

bool checkIsExperienceCardByUid(uint64_t uid) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    return monster && checkIsExperienceCard(monster->typeID);
}

Uids getAllValideMonstersUidFromGerManager() {
    // Monsters in the line-up are included.
    return pickMonsters(LineUpFilter::all, [](const GerData&) { return true; });
}

Uids getAllMonstersUidFromGerManager(int highestStar, LineUpFilter filter) {
    return pickMonsters(filter,
                        [&](const GerData& monster) { return monster.getTemplateStar() <= highestStar; });
}

Uids getMonstersFromGerManagerByStar(int star, LineUpFilter filter) {
    // A lowest rank of 0 leaves the choice to the star alone.
    return getMonstersFromGerManagerByStarAndRank(star, 0, filter);
}

Uids getMonstersFromGerManagerByStarAndRank(int star, int lowestRank, LineUpFilter filter) {
    return pickMonsters(filter, [&](const GerData& monster) {
        // The bound is inclusive: with `lowestRank` 5, a monster of rank 5 is taken.
        return hasStar(monster, star) && monster.quallity >= lowestRank;
    });
}

Uids getMonstersFromGerManagerByTid(int templateId, LineUpFilter filter) {
    return pickMonsters(filter, [&](const GerData& monster) { return monster.typeID == templateId; });
}

// Reports each monster outside the line-up once, so a kind owned twice is reported twice. This
// walks the list without `pickMonsters`, so homeland and experience monsters are reported too.
bool getGerMaterialComplateStatus(int formulaId) {
    FormulaMaterials materials(formulaId);
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
        if (!isLinedUp(*monster)) materials.found(monster->typeID);
    }
    return materials.complete();
}

RewardValues mailRewardConvert2ValueTemplateArray(std::span<const std::pair<uint16_t, uint32_t>> items,
                                                  std::span<const std::pair<uint16_t, uint32_t>> monsters) {
    RewardValues values;
    values.reserve(items.size() + monsters.size());
    // One value for each pair, items first. Equal ids are not merged.
    for (const auto& [id, amount] : items) values.push_back({RewardKind::item, id, amount});
    for (const auto& [id, amount] : monsters) values.push_back({RewardKind::monster, id, amount});
    return values;
}

}  // namespace NSGameHelper
