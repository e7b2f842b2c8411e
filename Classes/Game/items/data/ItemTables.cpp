/*
 * Looks up template ids, costs, rank bonuses, treasure experience, use rules and resolve values in
 * tables held by the object. A failed lookup gives null, 0 or another neutral value, so callers
 * need no error path. Only setUseItemLastTimes changes anything here; it keeps the list of use
 * rules and its index by template id in step.
 */
#include "Game/items/data/ItemTables.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Game/items/data/ItemRules.h"
#include "Game/player/data/ItemIds.h"

// The quiet lookup, for callers to whom a missing template is no news; getItemTempleteByID logs
// it.
const ItemTemplete* ItemTables::findTemplete(uint32_t tid) const {
    return templateOfId_.find(tid);
}

const ItemTemplete* ItemTables::getItemTempleteByID(uint32_t tid) const {
    const ItemTemplete* kind = findTemplete(tid);
    if (!kind) logInfo("ID:{} item not exist.", tid);
    return kind;
}

uint8_t ItemTables::getItemQualityByTid(uint32_t tid) const {
    const ItemTemplete* kind = getItemTempleteByID(tid);
    return kind ? kind->itemStar : 0;
}

std::string ItemTables::getItemNameByTid(uint32_t tid) const {
    const ItemTemplete* kind = getItemTempleteByID(tid);
    return kind ? kind->name : "";
}

bool ItemTables::canBeEnhancedByItemTid(uint32_t tid) const {
    const ItemTemplete* kind = getItemTempleteByID(tid);
    return kind && canBeEnhanced(*kind);
}

const Zan_ItemQualityCostTemplete* ItemTables::getQualityCost(const ItemTemplete& kind,
                                                              uint16_t quality) const {
    return findIf(isTrainerEquipment(kind.itemType) ? roleQualityCosts_ : qualityCosts_,
                  [&](const auto& cost) { return cost.star == kind.itemStar && cost.quality == quality; });
}

const RankAddTempLete* ItemTables::getRankAddByStarAndRank(uint8_t star, uint8_t rank) const {
    const auto* ranks = valueAt(rankAdds_, star);
    if (!ranks) {
        logInfo("没找到{}星", star);
        return nullptr;
    }
    // Ranks beyond the perfect one share its bonus.
    rank = std::min<uint8_t>(rank, perfectItemRank);
    const RankAddTempLete* bonus = valueAt(*ranks, rank);
    if (!bonus) logInfo("没找到品阶{}", rank);
    return bonus;
}

uint16_t ItemTables::getExpByRank(uint8_t rank, uint8_t star) const {
    return rank <= lastTreasureRank ? treasureExpOf(star)[rank] : 0;
}

// Entry r is the experience at which rank r ends, so the entries must rise. With 10, 30 and 60, an
// experience of 9 gives rank 0, 10 gives 1 and 35 gives 2. The rank stops at lastTreasureRank.
uint8_t ItemTables::getRankByExp(uint16_t exp, uint8_t star) const {
    uint8_t rank = 0;
    while (rank < lastTreasureRank && treasureExpOf(star)[rank] <= exp) ++rank;
    return rank;
}

int ItemTables::getTresureOtherAttributeValue(int index, uint8_t rank) const {
    const auto* values = elementAt(treasureValues_, index);
    if (!values) return 0;
    if (const int* value = valueAt(*values, rank)) return *value;
    logInfo("type:{} rank:{} item not exist.", index, rank);
    return 0;
}

void ItemTables::setUseItemLastTimes(const Vey_UseItemRule& rule) {
    // The size before the push is the position the new rule will take. Positions stay valid when
    // the vector grows, as pointers would not, but removing or reordering rules would break them.
    const auto [at, added] = useRuleAt_.try_emplace(rule.itemTID, useRules_.size());
    if (added) return useRules_.push_back(rule);
    Vey_UseItemRule& stored = useRules_[at->second];
    stored.lastTime = rule.lastTime;
    // An update of type none keeps the kind already known.
    if (rule.type != ItemUseType::none) stored.type = rule.type;
}

const Vey_UseItemRule* ItemTables::useRuleOf(uint16_t tid) const {
    const size_t* at = valueAt(useRuleAt_, tid);
    // The pointer holds only until another rule is added.
    return at ? &useRules_[*at] : nullptr;
}

int ItemTables::getUseItemLastTimesByTID(uint16_t tid) const {
    const Vey_UseItemRule* rule = useRuleOf(tid);
    return rule ? rule->lastTime : unlimitedUses;
}

ItemUseType ItemTables::getUseItemType(uint16_t tid) const {
    const Vey_UseItemRule* rule = useRuleOf(tid);
    return rule ? rule->type : ItemUseType::none;
}

std::vector<uint16_t> ItemTables::getUseItemTidByType(ItemUseType type) const {
    std::vector<uint16_t> tids;
    for (const Vey_UseItemRule& rule : useRules_) {
        if (rule.type == type) tids.push_back(rule.itemTID);
    }
    return tids;
}

float ItemTables::calculateItemValue(ResolveKind kind, int star, uint8_t rank) const {
    const float* value = valueAt(resolveValues_, std::pair(kind, star));
    // Rank 0 counts once: a table value of 10 gives 10 at rank 0 and 40 at rank 3.
    return value ? *value * static_cast<float>(rank + 1) : 0;
}

// The grade is the last band whose start is not above the value, so the bands must be in rising
// order. With starts of 0, 100 and 300, 150 gives 1 and 300 gives 2. A value below the first start
// gives -1, for which getResolveValueDesc returns an empty text.
int ItemTables::getResolveGrade(int value) const {
    const auto above =
        std::ranges::find_if(resolveBands_, [&](const auto& band) { return value < band.exp; });
    return static_cast<int>(above - resolveBands_.begin()) - 1;
}

std::string ItemTables::getResolveValueDesc(int value) const {
    const ResolveQualityInfo* band = elementAt(resolveBands_, getResolveGrade(value));
    return band ? band->description : std::string();
}
