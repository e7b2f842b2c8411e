/*
 * Decides which monsters and items can be resolved, and edits the player's selection and the
 * automatic choice. Each question about a choice goes through materialOf, which looks the uid up
 * and pairs it with its kind's rule, star and spare state. The selection and the filter switches
 * belong to ItemManager and are changed in place. As materials are looked up anew each time, a
 * choice that has since been sold or put to use fails canResolve.
 */
#include "Game/growth/data/ResolveRules.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "engine/platform/Settings.h"

namespace {

// The upper bound for kinds whose stars are not limited.
constexpr int anyStar = UINT8_MAX;
/// The monster types up to this one only ever serve as experience.
constexpr uint16_t lastExperienceType = 6;

struct KindRule {
    ResolveKind kind;
    ItemList source;
    int lowestStar, highestStar;
    /// From this star on.
    int highStar;
};

// The order of the rows is also the order of the slots, since inSlotOrder sorts by the address of
// the rule. It has to agree with resolveKinds.
constexpr KindRule kindRules[] = {
    {ResolveKind::monster, {}, 5, anyStar, 7},
    {ResolveKind::equipment, ItemList::equipment, 5, anyStar, 7},
    {ResolveKind::rune, ItemList::runes, 0, 6, 4},
    {ResolveKind::trainerEquipment, ItemList::trainerEquipment, 0, anyStar, 3},
};

struct Material {
    /// Null for what is gone or of no kind that resolves.
    const KindRule* rule = nullptr;
    int star = 0;
    bool isSpare = false;
};

const KindRule* ruleOf(ResolveKind kind) {
    return findBy(kindRules, &KindRule::kind, kind);
}

// The empty material has no rule, so canResolve turns it down.
Material unknownKind(uint16_t typeId) {
    logInfo("{}", format("unkown gerTemplete: %d", typeId));
    return {};
}

Material monsterMaterial(uint64_t uid) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    // Experience monsters get no rule, whatever their star.
    if (!monster || monster->typeID <= lastExperienceType) return {};
    if (!monster->getTemplete()) return unknownKind(monster->typeID);
    const bool inUse = monster->isHomelandGer || Zan_TeamData::getInstance()->checkInTeam(uid) ||
                       Vey_ComposeMgr::getInstance()->isInMirror(uid);
    return {ruleOf(ResolveKind::monster), monster->getTemplateStar(), !inUse};
}

Material itemMaterial(uint64_t uid) {
    const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid);
    if (!item) return {};
    if (!item->getTemplete()) return unknownKind(item->itemID);
    const ItemType type = item->itemType;
    // Other item types stop here, before a rule is sought for them.
    if (!isMonsterEquipment(type) && !isNormalRune(type) && !isTrainerEquipment(type)) return {};
    return {ruleOf(resolveKindOf(type)), item->getTemplateStar(), item->itemGerID == 0};
}

Material materialOf(ResolveChoice choice) {
    return choice.isMonster ? monsterMaterial(choice.uid) : itemMaterial(choice.uid);
}

ResolveChoices& selection() {
    return ItemManager::getInstance()->resolveSelection();
}

// Loading and saving both go through here, so they build the same keys. Role 7, first kind and
// fifth star give "7resolveautoselect04"; a change to the format or to the order of the kinds
// would lose touch with stored switches.
void forEachStoredFilter(auto visit) {
    const uint32_t roleId = Zan_RoleData::getInstance()->getUID();
    auto& filters = ItemManager::getInstance()->resolveAutoSelect();
    for (size_t kind = 0; kind < filters.size(); ++kind) {
        for (size_t star = 0; star < filters[kind].size(); ++star)
            visit(format("%dresolveautoselect%d%d", roleId, kind, star), filters[kind][star]);
    }
}

}  // namespace

bool canResolve(ResolveChoice choice) {
    const auto [rule, star, isSpare] = materialOf(choice);
    // The rule is tested first, as it is null for what is gone. Both star limits are included: a
    // monster of 5 stars passes and one of 4 does not.
    return rule && isSpare && star >= rule->lowestStar && star <= rule->highestStar;
}

bool isHighStarMaterial(ResolveChoice choice) {
    const Material material = materialOf(choice);
    return material.rule && material.star >= material.rule->highStar;
}

ResolveChoices resolveCandidates(ResolveKind kind) {
    ResolveChoices candidates;
    // Monsters have a store of their own, which is why their rule names no item list.
    if (kind == ResolveKind::monster) {
        for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray())
            candidates.push_back({true, monster->gerID});
    } else if (const KindRule* rule = ruleOf(kind)) {
        for (const ItemData* item : ItemManager::getInstance()->getItems(rule->source))
            candidates.push_back({false, item->itemUID});
    }
    std::erase_if(candidates, std::not_fn(canResolve));
    std::ranges::reverse(candidates);
    return candidates;
}

ResolveChoices inSlotOrder(ResolveChoices choices) {
    // The sort is stable, so within a kind the choices stay in the order in which they were
    // picked.
    std::ranges::stable_sort(choices, {}, [](ResolveChoice choice) { return materialOf(choice).rule; });
    return choices;
}

bool isInSelectedArray(ResolveChoice choice) {
    return contains(selection(), choice);
}

void toggleResolveChoice(ResolveChoice choice) {
    ResolveChoices& chosen = selection();
    // A choice that was already selected is taken out, and that is all.
    if (std::erase(chosen, choice) > 0) return;
    if (chosen.size() >= resolveSlotCount) chosen.pop_back();
    chosen.push_back(choice);
}

void dropUnresolvableChoices() {
    std::erase_if(selection(), std::not_fn(canResolve));
}

bool isAnyResolveFilterOn() {
    return std::ranges::any_of(ItemManager::getInstance()->resolveAutoSelect(),
                               [](const auto& stars) { return contains(stars, true); });
}

ResolveChoices automaticResolveChoices() {
    std::array<ResolveChoices, resolveKinds.size()> wanted;
    for (size_t kind = 0; kind < wanted.size(); ++kind) {
        wanted[kind] = resolveCandidates(resolveKinds[kind]);
        std::erase_if(wanted[kind], [&](ResolveChoice choice) {
            // The switches count from 0 and the stars from 1, so 5 stars look at switch 4. A star
            // without a switch counts as switched off.
            const bool* on =
                elementAt(ItemManager::getInstance()->resolveAutoSelect()[kind], materialOf(choice).star - 1);
            return !on || !*on;
        });
    }
    ResolveChoices chosen;
    // Takes one of each kind per round until the slots are full. With 2 monsters and 12 pieces of
    // equipment, two rounds take one of each and six more take equipment, which gives 2 and 8.
    for (size_t round = 0; round < resolveSlotCount; ++round) {
        for (const ResolveChoices& ofKind : wanted) {
            if (round < ofKind.size() && chosen.size() < resolveSlotCount) chosen.push_back(ofKind[round]);
        }
    }
    return chosen;
}

void loadResolveFilters() {
    // A switch that was never stored starts switched on.
    forEachStoredFilter([](const std::string& key, bool& on) { on = engine::settings().getBool(key, true); });
}

void saveResolveFilters() {
    forEachStoredFilter([](const std::string& key, bool on) { engine::settings().setBool(key, on); });
}
