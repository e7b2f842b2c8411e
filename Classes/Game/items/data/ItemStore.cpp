/*
 * Answers questions about the player's items by joining what the bag holds with the template
 * tables of the base class, and makes the local changes to those items. A lookup goes from uid to
 * item to template, and the counts and lists are scans over one of the bag's lists. Edits write to
 * the item in the bag and then call changes_.changed() where level, rank, owner or number is
 * affected. Filing is a separate step: setOwner does it itself, while a new level or rank needs
 * sendTheDataToArray afterwards.
 */
#include "Game/items/data/ItemStore.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemRules.h"
#include "Game/items/data/MonsterFacts.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

constexpr int maxEnchantLevel = 20;
constexpr int maxExchangeLevel = 9;

ItemRefs filtered(const ItemRefs& items, auto test) {
    ItemRefs passed;
    std::copy_if(items.begin(), items.end(), std::back_inserter(passed), test);
    return passed;
}

uint32_t sumOver(const ItemRefs& items, auto amountOf) {
    uint32_t sum = 0;
    for (const ItemData* item : items) sum += amountOf(*item);
    return sum;
}

// The level is not looked at; getItemNumForExchangeByType sets its own limit for that.
bool isUntouched(const ItemData& item) {
    return item.itemRank == 0 && !item.getUsed();
}

// Compares which attributes exist, not their values. An unknown template shares nothing, so it
// rules out no treasure.
bool shareAnAttribute(const ItemTemplete* first, const ItemTemplete* second) {
    return first && second && findIf(first->atrributeMap, [&](const auto& entry) {
               return second->containsAtrribute(entry.first);
           });
}

}  // namespace

ItemStore::ItemStore() {
    // The member has no initializer, so its switches hold no defined values until this fill.
    for (auto& group : resolveAutoSelect_) group.fill(true);
}

ItemRefs ItemStore::getItemsOfType(ItemType type) const {
    // A blank item with only the type set picks the list to read. The test is still needed for a
    // list that holds several types.
    return filtered(getItems(homeListOf({.itemType = type})),
                    [&](const ItemData* item) { return item->itemType == type; });
}

const ItemData* ItemStore::getWornItem(uint64_t ownerUid, uint8_t position) const {
    for (const ItemData* item : getItems(ItemList::worn)) {
        if (item->itemGerID == ownerUid && item->itemPos == position) return item;
    }
    return nullptr;
}

// Tests the candidates against the treasures at the other positions. The one at the given position
// is skipped, since the newcomer would replace it: a candidate may share an attribute with that
// one, but not with its neighbours.
ItemRefs ItemStore::getCanEquipTreaArray(uint64_t monsterUid, uint8_t position) const {
    return filtered(getItems(ItemList::treasures), [&](const ItemData* treasure) {
        return treasure->itemGerID != monsterUid && !findIf(ItemPosition::treasures, [&](uint8_t other) {
                   const ItemData* worn = other == position ? nullptr : getWornItem(monsterUid, other);
                   return worn &&
                          shareAnAttribute(findTemplete(worn->itemID), findTemplete(treasure->itemID));
               });
    });
}

// By uid

const ItemData* ItemStore::getItemDataByUID(uint64_t uid) const {
    const ItemData* item = bag_.find(uid);
    if (!item) logInfo("UID:{} item instance not exist.", uid);
    return item;
}

// An unknown uid and an item that belongs to another list end the same way, with a log line and
// null.
const ItemData* ItemStore::findIn(ItemList list, std::string_view noun, uint64_t uid) const {
    const ItemData* item = bag_.find(uid);
    if (item && homeListOf(*item) == list) return item;
    logInfo("UID:{} {} instance not exist.", uid, noun);
    return nullptr;
}

// A result that is not null proves that the bag holds the item. The methods below rely on this
// when they use bag_.find(uid) without a check of their own, so keep that guarantee.
const ItemTemplete* ItemStore::getItemTempleteByUID(uint64_t uid) const {
    const ItemData* item = getItemDataByUID(uid);
    return item ? getItemTempleteByID(item->itemID) : nullptr;
}

int ItemStore::getItemQualityByUid(uint64_t uid) const {
    if (const ItemTemplete* kind = getItemTempleteByUID(uid)) return kind->itemStar;
    const ItemData* item = bag_.find(uid);
    // Reached when the template is unknown. An item that is still in the bag then gets its star
    // from its rank: rank 25 gives 2.
    return item ? item->itemRank / 10 : 0;
}

std::string ItemStore::realName(uint64_t uid, bool withEnchant) const {
    const ItemTemplete* kind = getItemTempleteByUID(uid);
    if (!kind) return {};
    const ItemData& item = *bag_.find(uid);
    if (!withEnchant || item.enchantType == 0) return kind->name;

    const std::string enchant = Vey_EnchantManage::convertEnchantTypeToChinese(item.enchantType);
    // From level 20 on the number gives way to "Max"; level 7 reads "Lv.7" in the brackets before
    // the name.
    if (item.enchantLevel >= maxEnchantLevel) return format("[%s Max]%s", enchant, kind->name);
    return format("[%s Lv.%d]%s", enchant, item.enchantLevel, kind->name);
}

int ItemStore::getAtrributeByUID(uint64_t uid, eItem_Attribute_Type type) const {
    const ItemTemplete* kind = getItemTempleteByUID(uid);
    return kind ? static_cast<int>(kind->getAtrribute(type, bag_.find(uid))) : 0;
}

bool ItemStore::canBeEnhancedByItemUid(uint64_t uid) const {
    const ItemTemplete* kind = getItemTempleteByUID(uid);
    return kind && canBeEnhanced(*kind);
}

uint32_t ItemStore::getEnhanceItemCostByUID(uint64_t uid) const {
    const ItemTemplete* kind = getItemTempleteByUID(uid);
    return kind ? itemEnhanceCost(*kind, bag_.find(uid)->itemLevel) : 0;
}

uint32_t ItemStore::getItemCostByUID(uint64_t uid) const {
    const ItemTemplete* kind = getItemTempleteByUID(uid);
    return kind ? itemSaleValue(*kind, *bag_.find(uid)) : 0;
}

void ItemStore::setItemLevel(uint64_t uid, uint16_t level) {
    ItemData* item = bag_.find(uid);
    // Setting the level it already has announces nothing, so listeners are not woken for no
    // reason.
    if (!item || item->itemLevel == level) return;
    item->itemLevel = level;
    changes_.changed();
}

void ItemStore::plusItemLevel(uint64_t uid, uint16_t levels) {
    ItemData* item = bag_.find(uid);
    if (!item || levels == 0) return;
    item->itemLevel += levels;
    changes_.changed();
}

void ItemStore::setItemRank(uint64_t uid, uint8_t rank) {
    ItemData* item = bag_.find(uid);
    if (!item || item->itemRank == rank) return;
    item->itemRank = rank;
    changes_.changed();
}

void ItemStore::clearNewMark(uint64_t uid) {
    if (ItemData* item = bag_.find(uid)) item->isNew = false;
}

void ItemStore::setOwner(uint64_t uid, uint64_t ownerUid, uint8_t position) {
    ItemData* item = bag_.find(uid);
    if (!item) return;
    item->itemGerID = ownerUid;
    item->itemPos = position;
    // Filing comes after both fields are written, so that the bag files the item by its new owner.
    // getWornItem reads only the worn list and then compares these same two fields.
    bag_.file({item});
    changes_.changed();
}

void ItemStore::sendTheDataToArray(uint64_t uid) {
    if (const ItemData* item = bag_.find(uid)) bag_.file({item});
}

// By template id

const ItemData* ItemStore::firstOfTemplete(uint16_t tid) const {
    const auto* found = findBy(getItems(), &ItemData::itemID, tid);
    // The list holds pointers, so the search result points to a pointer and is followed once.
    return found ? *found : nullptr;
}

uint32_t ItemStore::getItemEntityCount(uint32_t tid) const {
    return sumOver(getItems(),
                   [&](const ItemData& item) { return item.itemID == tid ? item.itemNumber : 0; });
}

uint64_t ItemStore::getItemEntityUID(uint32_t tid, uint32_t minCount) const {
    uint64_t uid = 0;
    for (const ItemData* item : getItems()) {
        // The loop does not stop at a match, so a later stack replaces an earlier one: for at
        // least 5 out of stacks of 8, 3 and 6, the stack of 6 is returned.
        if (item->itemID == tid && item->itemNumber >= minCount) uid = item->itemUID;
    }
    return uid;
}

uint32_t ItemStore::getCanDonateItemNumByID(uint32_t tid) const {
    return sumOver(getItems(), [&](const ItemData& item) {
        return item.itemID == tid && isUntouched(item) ? item.itemNumber : 0;
    });
}

uint32_t ItemStore::getItemNumForExchangeByType(uint16_t tid) const {
    return sumOver(getItems(), [&](const ItemData& item) {
        const bool fit = item.itemID == tid && item.itemLevel <= maxExchangeLevel && isUntouched(item);
        // A fitting item with a number of 0 still counts as one.
        return fit ? std::max(item.itemNumber, 1u) : 0;
    });
}

// Pieces

uint16_t ItemStore::getCanComposItemNumByType(const ItemData& piece) const {
    const ItemTemplete* kind = getItemTempleteByID(piece.itemID);
    if (!kind) return 0;
    // The star is that of the finished item, not of the piece, and it selects which universal
    // piece may fill the gap.
    const int star = getItemQualityByTid(kind->composeItemID);
    const uint16_t universal = ItemId::universalPieceOfStar(ItemId::universalEquipmentPiece, star);
    return composableCount(*kind, piece.itemNumber, getItemEntityCount(universal));
}

uint16_t ItemStore::getCanComposGerNumByType(const ItemData& piece) const {
    const ItemTemplete* kind = getItemTempleteByID(piece.itemID);
    if (!kind) return 0;
    // For a monster piece composeItemID names a monster kind, so the star comes from
    // monsterKindStar and not from the item templates.
    const int star = monsterKindStar(kind->composeItemID);
    const uint16_t universal = ItemId::universalPieceOfStar(ItemId::universalMonsterPiece, star);
    return composableCount(*kind, piece.itemNumber, getItemEntityCount(universal));
}

int ItemStore::getCanComposItemNum() const {
    // Each stack is measured against the whole stock of universal pieces; nothing is set aside for
    // the stacks before it.
    return static_cast<int>(sumOver(getItems(ItemList::equipmentPieces),
                                    [&](const ItemData& piece) { return getCanComposItemNumByType(piece); }));
}

int ItemStore::getCanComposGerNum() const {
    return static_cast<int>(sumOver(getItems(ItemList::monsterPieces),
                                    [&](const ItemData& piece) { return getCanComposGerNumByType(piece); }));
}

// Arrival and removal

void ItemStore::countAsNew(const ItemData& item) {
    // Items of the other lists have no counter and are passed over.
    switch (homeListOf(item)) {
        case ItemList::equipment: ++newEquipment_; break;
        case ItemList::formulas: ++newFormulas_; break;
        case ItemList::trainerEquipment: ++newTrainerEquipment_; break;
        case ItemList::consumables: ++newConsumables_; break;
        default: break;
    }
}

void ItemStore::removeItem(uint64_t uid, uint32_t count) {
    ItemData* item = bag_.find(uid);
    // Strictly less, so that no stack of 0 stays behind: taking 3 from 5 leaves 2, taking 5 or
    // more removes the item.
    if (item && count < item->itemNumber) {
        item->itemNumber -= count;
        changes_.changed();
    } else {
        removeItemByUID(uid);
    }
}

void ItemStore::removeItemByTypeID(uint16_t tid, uint32_t count) {
    if (const ItemData* item = firstOfTemplete(tid)) removeItem(item->itemUID, count);
}

// Keeps the coin's bag entry in step with the balance: 0 removes it, a later amount rewrites its
// number, and the first amount after 0 creates it. After (0, true), a call with 50 creates the
// coin and counts it as new; a further call with 80 only changes the number.
void ItemStore::updateResolveCoin(uint32_t amount, bool markNew) {
    if (amount == 0) {
        // Or-ed in, so a later 0 without the mark does not cancel an earlier request. For other
        // amounts markNew has no effect.
        nextResolveCoinIsNew_ |= markNew;
        removeItemByUID(resolveCoinUid);
    } else if (ItemData* stored = bag_.find(resolveCoinUid)) {
        stored->itemNumber = amount;
    } else {
        const ItemData& coin = bag_.put({.itemUID = resolveCoinUid,
                                         .itemID = ItemId::resolveCoin,
                                         .itemNumber = amount,
                                         .itemType = ItemType::goods});
        bag_.file({&coin});
        // The exchange clears the request as it reads it, so the coin counts as new once.
        if (std::exchange(nextResolveCoinIsNew_, false)) countAsNew(coin);
    }
    changes_.changed();
}

// The sale

void ItemStore::setReadyForSell(uint64_t uid, bool ready) {
    if (ItemData* item = bag_.find(uid)) item->readyForSell = ready;
}

bool ItemStore::addItemForSell(uint64_t uid) {
    ItemData* item = bag_.find(uid);
    if (!item) return false;
    if (item->getUsed()) {
        logInfo("need to move out of equip itemUID:{} itemType:{}", uid, static_cast<int>(item->itemType));
        return false;
    }
    if (item->readyForSell) logInfo("already added for sell gerID:{}", uid);
    // The exchange returns the old mark, so the result is true only when this call set it.
    return !std::exchange(item->readyForSell, true);
}

void ItemStore::removeItemForSell(uint64_t uid) {
    if (!bag_.find(uid)) logInfo("remove ger for sell failed, can't find id:{}", uid);
    setReadyForSell(uid, false);
}

void ItemStore::clearItemForSell() {
    // The loop runs over a copied list of uids, so clearing marks does not disturb it.
    for (const uint64_t uid : getItemsForSell()) setReadyForSell(uid, false);
}

std::vector<uint64_t> ItemStore::getItemsForSell() const {
    std::vector<uint64_t> uids;
    for (const ItemData* item : getItems()) {
        if (item->readyForSell) uids.push_back(item->itemUID);
    }
    return uids;
}

float ItemStore::calculateResolveValue() const {
    float total = 0;
    for (const ResolveChoice& choice : resolveSelection_) {
        if (choice.isMonster) {
            const std::optional<MonsterGrade> monster = ownedMonsterGrade(choice.uid);
            // A choice that the player no longer owns adds nothing, and the rest still count.
            if (!monster) continue;
            total += calculateItemValue(ResolveKind::monster, monster->star, monster->rank);
        } else if (const ItemData* item = bag_.find(choice.uid)) {
            const ResolveKind kind = resolveKindOf(item->itemType);
            total += calculateItemValue(kind, getItemQualityByTid(item->itemID), item->itemRank);
        }
    }
    return total;
}

void ItemStore::setSpriteFrame(Sprite* sprite, std::string_view name) {
    if (!sprite || name.empty()) return;
    // An unknown frame name leaves the sprite's present picture in place.
    if (engine::SpriteFrame* frame = engine::findFrame(name)) sprite->setFrame(frame);
}
