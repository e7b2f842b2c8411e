// What the game asks about the player's items, and the few changes that windows make to them. It is the
// part of ItemManager that needs no server.
#pragma once

#include "Common/Engine.h"
#include "Common/StoreChanges.h"
#include "Game/items/data/ItemBag.h"
#include "Game/items/data/ItemTables.h"
#include "Game/player/data/ItemIds.h"

/// A monster or an item that is to be resolved.
struct ResolveChoice {
    bool isMonster = false;
    uint64_t uid = 0;

    bool operator==(const ResolveChoice&) const = default;
};

class ItemStore : public ItemTables {
public:
    /// The bag shows the resolve-coin balance as an item of this uid.
    static constexpr uint64_t resolveCoinUid = 1;

    // Lists.

    const ItemRefs& getItems(ItemList list = ItemList::all) const { return bag_.list(list); }
    /// In the order of the list that shows them.
    ItemRefs getItemsOfType(ItemType type) const;
    /// What a monster, or ItemPosition::trainerOwner, wears there; null for nothing.
    const ItemData* getWornItem(uint64_t ownerUid, uint8_t position) const;
    /// The treasures that could go to a treasure position: those that the monster does not wear and that
    /// share no attribute with the treasures at its other two.
    ItemRefs getCanEquipTreaArray(uint64_t monsterUid, uint8_t position) const;
    void sortItemDataArray() { bag_.sortAll(); }
    void sortOtherArray() { bag_.sortConsumables(); }

    // By uid. An unknown one gives null, 0, false or an empty text, and changes nothing.

    const ItemData* getItemDataByUID(uint64_t uid) const;
    const ItemData* getMaterialByUID(uint64_t uid) const { return getItemDataByUID(uid); }
    const ItemData* getEquipByUID(uint64_t uid) const { return findIn(ItemList::equipment, "equip", uid); }
    const ItemData* getTreasureByUID(uint64_t uid) const {
        return findIn(ItemList::treasures, "treasure", uid);
    }
    const ItemData* getBoxByUID(uint64_t uid) const { return findIn(ItemList::boxes, "item", uid); }
    const ItemTemplete* getItemTempleteByUID(uint64_t uid) const;
    int getItemQualityByUid(uint64_t uid) const;
    std::string getItemNameByUid(uint64_t uid) const { return realName(uid, false); }
    std::string realName(uint64_t uid, bool withEnchant) const;
    int getAtrributeByUID(uint64_t uid, eItem_Attribute_Type type) const;
    bool canBeEnhancedByItemUid(uint64_t uid) const;
    /// The coins for one more level.
    uint32_t getEnhanceItemCostByUID(uint64_t uid) const;
    /// The sale value.
    uint32_t getItemCostByUID(uint64_t uid) const;

    void setItemLevel(uint64_t uid, uint16_t level);
    void plusItemLevel(uint64_t uid, uint16_t levels);
    void setItemRank(uint64_t uid, uint8_t rank);
    void clearNewMark(uint64_t uid);
    /// Takes the item from its owner and files it again. The line-up is not told.
    void returnToBag(uint64_t uid) { setOwner(uid, 0, 0); }
    /// The same for a new owner, as when a monster takes over a line-up slot with all it wears.
    void setOwner(uint64_t uid, uint64_t ownerUid, uint8_t position);
    /// Files the item again, after a change to its level or rank.
    void sendTheDataToArray(uint64_t uid);

    // By template id.

    uint32_t getItemEntityCount(uint32_t tid) const;
    /// The last stack of at least so many, or 0.
    uint64_t getItemEntityUID(uint32_t tid, uint32_t minCount) const;
    uint32_t getCanDonateItemNumByID(uint32_t tid) const;
    uint32_t getItemNumForExchangeByType(uint16_t tid) const;
    bool getItemInPackage(uint16_t tid) const { return firstOfTemplete(tid) != nullptr; }
    uint32_t getItemCountInPacket() const { return static_cast<uint32_t>(bag_.size()); }

    // What pieces can be composed into: of one stack, and of all.

    uint16_t getCanComposItemNumByType(const ItemData& piece) const;
    uint16_t getCanComposGerNumByType(const ItemData& piece) const;
    int getCanComposItemNum() const;
    int getCanComposGerNum() const;

    // Removal. A stack that is used up goes.

    void removeItem(uint64_t uid, uint32_t count);
    /// From the first stack of the template.
    void removeItemByTypeID(uint16_t tid, uint32_t count);
    void removeItemByUID(uint64_t uid) {
        bag_.remove({&uid, 1});
        changes_.changed();
    }
    /// A balance of 0 with `markNew` makes the coin count as new when it next appears.
    void updateResolveCoin(uint32_t amount, bool markNew);

    // Arrivals that the player has not looked at. The windows set them back to 0.

    int getNewEquipNum() const { return newEquipment_; }
    int getNewFormulaNum() const { return newFormulas_; }
    int getNewRoleEquipNum() const { return newTrainerEquipment_; }
    /// Of consumables.
    int getNewTreasureNum() const { return newConsumables_; }
    void setNewEquipNum(int count) { newEquipment_ = count; }
    void setNewFormulaNum(int count) { newFormulas_ = count; }
    void setNewRoleEquipNum(int count) { newTrainerEquipment_ = count; }
    void setNewTreasureNum(int count) { newConsumables_ = count; }

    // The sale: cs_item_sell sells what is marked.

    void setReadyForSell(uint64_t uid, bool ready);
    /// Marks an item unless it is worn or marked already.
    bool addItemForSell(uint64_t uid);
    void removeItemForSell(uint64_t uid);
    void clearItemForSell();
    void removeItemsByUID(std::span<const uint64_t> uids) {
        bag_.remove(uids);
        changes_.changed();
    }
    std::vector<uint64_t> getItemsForSell() const;
    uint32_t getSellTotalPrice() const { return sellTotalPrice_; }
    void setSellTotalPrice(uint32_t price) { sellTotalPrice_ = price; }

    // Resolving.

    /// What the resolve window has chosen. The decompose replies empty it.
    std::vector<ResolveChoice>& resolveSelection() { return resolveSelection_; }
    float calculateResolveValue() const;
    /// The automatic selection's switches: four groups of seven stars, all on at first.
    std::array<std::array<bool, 7>, 4>& resolveAutoSelect() { return resolveAutoSelect_; }

    /// Tells of every change to the bag, whichever message or call made it.
    StoreChanges& changes() { return changes_; }

    /// Shows a frame of the item sheets; nothing for a null sprite or an empty name.
    static void setSpriteFrame(Sprite* sprite, std::string_view name);

protected:
    ItemStore();

    const ItemData* firstOfTemplete(uint16_t tid) const;
    void countAsNew(const ItemData& item);

    ItemBag bag_{*this};
    StoreChanges changes_;

private:
    const ItemData* findIn(ItemList list, std::string_view noun, uint64_t uid) const;

    int newEquipment_ = 0;
    int newFormulas_ = 0;
    int newTrainerEquipment_ = 0;
    int newConsumables_ = 0;
    bool nextResolveCoinIsNew_ = false;
    uint32_t sellTotalPrice_ = 0;
    std::vector<ResolveChoice> resolveSelection_;
    std::array<std::array<bool, 7>, 4> resolveAutoSelect_;
};
