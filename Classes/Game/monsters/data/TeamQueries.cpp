// What the screens ask of Zan_TeamData.
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_SuitEquipmentMgr.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"

namespace {

// The trainer level that opens each slot. It must stay ascending, because getLimitGerByLevel
// searches it with upper_bound.
constexpr std::array<int, teamSize> slotLevels{1, 2, 5, 10, 20, 30};
constexpr int slotsAtFirst = 3;
// The answer of getLimitLevelByIndex for an index outside the table.
constexpr int levelOfNoSlot = 99;
constexpr int fourStarCellValue = 1800;

/// The number of slots when none holds the monster.
size_t indexOf(const auto& slots, uint64_t gerID) {
    const size_t count = slots.size();
    // An empty slot has the gerID 0 too, so a search for 0 would otherwise find the first empty
    // slot.
    if (gerID == 0) return count;
    // Asked of every monster that a list filters: plain steps.
    size_t index = 0;
    for (const TeamSlot& slot : slots) {
        if (slot.gerID == gerID) return index;
        ++index;
    }
    return count;
}

const GerData* firstOfType(const auto& slots, uint32_t typeID) {
    for (const TeamSlot& slot : slots) {
        // A slot whose gerID has no record in the monster manager is passed over like an empty
        // one.
        if (const GerData* ger = slot.getGer(); ger && ger->typeID == typeID) return ger;
    }
    return nullptr;
}

bool isGerTemplate(uint32_t typeID) {
    // The range is checked before the cast, which would otherwise wrap: 65537 would be looked up
    // as 1.
    return std::in_range<uint16_t>(typeID) &&
           Zan_GerManager::getInstance()->templateOf(static_cast<uint16_t>(typeID)) != nullptr;
}

// A destiny without needs counts as met. A negative id turns into a huge unsigned one, which
// isGerTemplate rejects as out of range.
bool hasEveryNeed(const Zan_DestinyData& destiny, auto isFound) {
    return std::ranges::all_of(destiny.destinyNeeds,
                               [&](int32_t id) { return isFound(static_cast<uint32_t>(id)); });
}

// Items are looked for on this one slot alone, so the answer is never metByLieutenants.
DestinyState itemDestinyState(const Zan_DestinyData& destiny, const TeamDataStruct& slot) {
    const bool worn =
        hasEveryNeed(destiny, [&](uint32_t id) { return Zan_TeamData::IsFindInItem(id, slot); });
    return worn ? DestinyState::met : DestinyState::unmet;
}

}  // namespace

// The result is a fresh set of pointers built by records(), or a default one for an index without
// a slot.
TeamDataStruct Zan_TeamData::getTeamData(int index) const {
    const TeamSlot* slot = elementAt(team_, index);
    return slot ? slot->records() : TeamDataStruct{};
}

// Returns the number of slots when the monster is not in the team; Wearers.cpp tests for that to
// tell team members from lieutenants.
size_t Zan_TeamData::getGerPosByGerID(uint64_t gerID) const {
    return indexOf(team_, gerID);
}

size_t Zan_TeamData::getLiPosByGerID(uint64_t gerID) const {
    return indexOf(lieutenants_, gerID);
}

uint64_t Zan_TeamData::gerInTeam(uint32_t typeID) const {
    const GerData* ger = firstOfType(team_, typeID);
    return ger ? ger->gerID : 0;
}

// Looks for another monster of the same typeID in the team and among the lieutenants. The monster
// itself is left out by its gerID, and so is the occupant of the target place. With index 2 and
// isLieutenant false, team slot 2 is ignored but lieutenant slot 2 still counts.
bool Zan_TeamData::isKindPlacedElsewhere(const GerData& monster, size_t index, bool isLieutenant) const {
    const auto isTwinIn = [&](const auto& places, bool areLieutenants) {
        for (size_t place = 0; place < places.size(); ++place) {
            const GerData* other = places[place].getGer();
            const bool isThatPlace = areLieutenants == isLieutenant && place == index;
            if (other && other->gerID != monster.gerID && !isThatPlace && other->typeID == monster.typeID)
                return true;
        }
        return false;
    };
    return isTwinIn(team_, false) || isTwinIn(lieutenants_, true);
}

// Not a plain query: an empty team also opens a message box, so call it only where the player is
// about to fight.
bool Zan_TeamData::isTeamNone() const {
    if (std::ranges::any_of(team_, &TeamSlot::getGer)) return false;
    Zan_Message::showConfirm({.title = "不能战斗", .text = "没有安排队伍"});
    return true;
}

// Returns noGer for an empty team. The first call with a monster present sets curIndex_ to the
// first filled slot. If the selected slot is empty later, the first monster is returned but
// curIndex_ stays as it is.
uint64_t Zan_TeamData::getSelectGerID() {
    const TeamSlot* first = findIf(team_, &TeamSlot::getGer);
    if (!first) return noGer;
    if (curIndex_ == noIndex) curIndex_ = static_cast<int>(first - team_.data());
    if (const TeamSlot* selected = elementAt(team_, curIndex_); selected && selected->getGer())
        return selected->gerID;
    logInfo("choose no exist ger index:{}", curIndex_);
    return first->gerID;
}

// Counts the slots whose level has been reached, but gives at least slotsAtFirst. Level 12 reaches
// 1, 2, 5 and 10, so 4 slots; level 1 reaches one entry and still gets 3.
int Zan_TeamData::getLimitGerByLevel(int level) {
    return std::max(slotsAtFirst,
                    static_cast<int>(std::ranges::upper_bound(slotLevels, level) - slotLevels.begin()));
}

int Zan_TeamData::getLimitGer() {
    return getLimitGerByLevel(Zan_RoleData::getInstance()->getLevel());
}

int Zan_TeamData::getLimitLevelByIndex(int index) {
    const int* level = elementAt(slotLevels, index);
    return level ? *level : levelOfNoSlot;
}

// Sums the team's monsters on top of specialFightPower_; lieutenants are not added here.
uint64_t Zan_TeamData::getFightPower() const {
    uint64_t power = specialFightPower_;
    for (const TeamSlot& slot : team_) {
        if (const GerData* ger = slot.getGer()) power += ger->fightPower;
    }
    return power;
}

// An id that is no monster template counts as found, so a destiny that names one is not blocked by
// it.
bool Zan_TeamData::IsFindInTeam(uint32_t typeID) const {
    return !isGerTemplate(typeID) || firstOfType(team_, typeID);
}

bool Zan_TeamData::IsFindInLiTeam(uint32_t typeID) const {
    return !isGerTemplate(typeID) || firstOfType(lieutenants_, typeID);
}

// The id 0 and an id without an item template count as found, in line with the monster checks
// above.
bool Zan_TeamData::IsFindInItem(uint32_t itemTypeID, const TeamDataStruct& slot) {
    return itemTypeID == 0 || slot.wears(itemTypeID) ||
           !ItemManager::getInstance()->getItemTempleteByID(itemTypeID);
}

DestinyState Zan_TeamData::IsUnLockDestiny(const Zan_DestinyData& destiny, const TeamDataStruct& slot) const {
    if (!destiny.needsMonsters()) return itemDestinyState(destiny, slot);
    // One group has to meet every need alone. If A is in the team and B among the lieutenants, a
    // destiny that needs both stays unmet.
    if (hasEveryNeed(destiny, [this](uint32_t id) { return IsFindInTeam(id); })) return DestinyState::met;
    const bool backed = hasEveryNeed(destiny, [this](uint32_t id) { return IsFindInLiTeam(id); });
    return backed ? DestinyState::metByLieutenants : DestinyState::unmet;
}

// For a lieutenant the order is reversed: the lieutenants are asked first, and the team counts
// only while this lieutenant is active.
DestinyState Zan_TeamData::IsUnLockDestiny(const Zan_DestinyData& destiny,
                                           const LieutenantData& lieutenant) const {
    if (!destiny.needsMonsters()) return itemDestinyState(destiny, lieutenant.records());
    if (hasEveryNeed(destiny, [this](uint32_t id) { return IsFindInLiTeam(id); }))
        return DestinyState::metByLieutenants;
    const bool inTeam = hasEveryNeed(destiny, [this](uint32_t id) { return IsFindInTeam(id); });
    return inTeam && lieutenant.isActive() ? DestinyState::met : DestinyState::unmet;
}

// True when the number of parts of the item's suit on this slot unlocks at least one option. A
// suitID of 0 means that the item belongs to no suit.
bool Zan_TeamData::checkSuitActivate(const ItemData& item, const TeamDataStruct& slot) {
    const ItemTemplete* kind = item.getTemplete();
    if (!kind || kind->suitID == 0) return false;
    const Vey_SuitTemplate* suit = Vey_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(kind->suitID);
    return suit && !suit->getActivateOptionsByPartCount(slot.countSuitParts(kind->suitID)).empty();
}

const LiBoxTemlete* Zan_TeamData::getLiBoxTemleteByID(uint16_t id) const {
    const LiBoxTemlete* box = findBy(tables_.liBoxes, &LiBoxTemlete::id, id);
    if (!box) logInfo("not find libox {}", id);
    return box;
}

// True when the attack or the life cell holds a box worth at least the threshold and its lock is
// not 1. With a threshold of 1800, a box of 1800 counts with lock 0 but not with lock 1. The
// attack cell goes with lock2 and the life cell with lock3.
bool Zan_TeamData::getIsLockedByValue(int index, int threshold) const {
    const LieutenantData* lieutenant = elementAt(lieutenants_, index);
    if (!lieutenant) return false;
    const auto atRisk = [&](uint16_t id, uint8_t lock) {
        const LiBoxTemlete* box = lock == 1 ? nullptr : getLiBoxTemleteByID(id);
        return box && box->value >= threshold;
    };
    const LieutenantCells& cells = lieutenant->cells;
    return atRisk(cells.atkID, cells.lock2) || atRisk(cells.hpID, cells.lock3);
}

bool Zan_TeamData::getUp4StarIsLocked(int index) const {
    return getIsLockedByValue(index, fourStarCellValue);
}

// The table is nested, star first and rank second. Null means that either one is missing; the log
// tells which.
const RankAddTempLete* Zan_TeamData::getAidAddByStarAndRank(uint8_t star, uint8_t rank) const {
    const auto* ranks = valueAt(tables_.aidAdds, star);
    if (!ranks) {
        logInfo("没找到{}星", star);
        return nullptr;
    }
    const RankAddTempLete* add = valueAt(*ranks, rank);
    if (!add) logInfo("没找到品阶{}", rank);
    return add;
}

// The last row whose fightPower does not exceed the power wins, so the rows must be in ascending
// order for the early break. With rows 1000 giving 10 and 5000 giving 40, a power of 3000 gets 10;
// below 1000 it is 0.
int32_t Zan_TeamData::getFightPowerToAddByFightPower(uint64_t power) const {
    int32_t added = 0;
    for (const Zan_FightDataCover& row : tables_.powerBuffs) {
        if (std::cmp_greater(row.fightPower, power)) break;
        added = row.addPower;
    }
    return added;
}
