// Levels, ranks, feeding and enchanting.
#include "Game/items/data/ItemManager.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr std::string_view reinforceFailed = "强化失败";

// A code for which resultText gives no text opens no box at all, so such a failure passes silently
// on the screen.
void showFailureBox(std::string_view title, ResultTexts texts, int code) {
    std::string text = resultText(texts, code);
    if (!text.empty()) Zan_Message::showConfirm({.title = std::string(title), .text = std::move(text)});
}

}  // namespace

// Levels

void ItemManager::cs_item_reinforce(uint64_t itemUid, uint64_t ownerUid) {
    send(ItemReinforce{itemUid, ownerUid});
}

void ItemManager::sc_item_reinforce(const ItemReinforceResult& reply) {
    // Cleared before the result is checked, so after a failure getEnhanceLevelList() is empty
    // instead of showing the gains of an earlier reinforce.
    enhanceLevels_.clear();
    if (reply.result == itemResultOk) return reachLevels(reply.itemUid, {reply.level});
    showFailureBox(reinforceFailed, itemReinforceFailures, reply.result);
}

void ItemManager::cs_item_max_reinforce(uint64_t itemUid, uint64_t ownerUid) {
    send(ItemMaxReinforce{itemUid, ownerUid});
}

void ItemManager::sc_item_max_reinforce(const ItemMaxReinforceResult& reply) {
    enhanceLevels_.clear();
    // Read and reset in one step, on success as well as on failure, so setbRemoveMessage(true)
    // covers exactly one reply and cannot silence a later one.
    const bool quiet = std::exchange(quietMaxReinforce_, false);
    if (reply.result == itemResultOk) return reachLevels(reply.itemUid, reply.levels);
    if (!quiet) showFailureBox(reinforceFailed, itemReinforceFailures, reply.result);
}

// Turns the absolute levels of the reply into gains per step. An item at level 5 with levels {6,
// 8, 9} gives the gains 1, 2, 1 and ends at level 9. The gains are appended, so the caller has to
// clear enhanceLevels_ first.
void ItemManager::reachLevels(uint64_t itemUid, const std::vector<uint16_t>& levels) {
    enhanceItemUid_ = itemUid;
    // With no levels the item's uid is still recorded, but its level stays and nothing is passed
    // on.
    if (levels.empty()) return;
    const ItemData* item = bag_.find(itemUid);
    // Has to be read before setItemLevel below, or the first gain would be counted from the new
    // level. For an item not in the bag it is 0, and the first gain is then the whole level.
    uint16_t reached = item ? item->itemLevel : 0;
    for (const uint16_t level : levels) {
        enhanceLevels_.push_back(static_cast<uint16_t>(level - reached));
        reached = level;
    }
    setItemLevel(itemUid, reached);
    sendTheDataToArray(itemUid);
}

// Ranks

void ItemManager::sc_item_update_rank(const ItemUpdateRank& push) {
    ItemData* item = bag_.find(push.itemUid);
    if (!item) return;
    item->itemRank = push.rank;
    item->itemRankOverTim = push.rankOverTime;
    // Filed after both fields are set, so that the filing works with the new rank.
    bag_.file({item});
}

void ItemManager::cs_item_up_rank(uint64_t mainUid, uint64_t materialUid, uint64_t mainOwner,
                                  uint64_t materialOwner) {
    send(ItemUpRank{mainUid, materialUid, mainOwner, materialOwner});
}

void ItemManager::sc_item_up_rank(const ItemUpRankResult& reply) {
    if (reply.result != itemResultOk) return showFailureBox("", itemUpRankFailures, reply.result);
    logInfo("道具升品成功");
    // The material goes even when the reply carries no level and rank; only the main item's change
    // depends on them.
    consumeMaterial(reply.materialUid);
    if (!reply.levelAndRank) return;
    setItemLevel(reply.mainUid, reply.levelAndRank->first);
    setItemRank(reply.mainUid, reply.levelAndRank->second);
    sendTheDataToArray(reply.mainUid);
}

void ItemManager::cs_item_pft_uprank(uint64_t itemUid, std::vector<uint64_t> materials) {
    const ItemData* item = getItemDataByUID(itemUid);
    if (!item) return;
    // This reply lists what it consumed, so nothing is remembered here, and the list of an earlier
    // request is dropped.
    consumedItems_.clear();
    Zan_Message::showWait();
    send(ItemPftUprank{itemUid, item->itemGerID, std::move(materials)});
}

void ItemManager::sc_item_pft_uprank(const ItemPftUprankResult& reply) {
    if (reply.result != itemResultOk) {
        logInfo("sc_item_pft_uprank errcode:{}", reply.result);
        return showFailureBox("", itemPftUprankFailures, reply.result);
    }
    logInfo("道具升品成功");
    for (const uint64_t uid : reply.consumed) consumeMaterial(uid);
    setItemRank(reply.itemUid, reply.rank);
    sendTheDataToArray(reply.itemUid);
}

// However late it comes, so that a window opened after it shows the lower rank.
void ItemManager::sc_item_down_rank(const ItemDownRankResult& reply) {
    if (reply.result == ItemDownRankResult::done) setItemRank(reply.uid, reply.rank);
}

void ItemManager::consumeMaterial(uint64_t uid) {
    const ItemData* material = bag_.find(uid);
    // A worn material is taken off first, while its record still exists; removed straight away, it
    // would leave its wearer's slot pointing to an item that is gone.
    if (material && material->getUsed()) takeOff(*material);
    removeItemByUID(uid);
}

// Treasures and runes

void ItemManager::cs_item_eat(uint64_t treasureUid, std::vector<uint64_t> materials) {
    const ItemData* treasure = getTreasureByUID(treasureUid);
    if (!treasure) return;
    // Copied before the move below empties the parameter. sc_item_eat depends on this copy to know
    // what to remove.
    consumedItems_ = materials;
    send(ItemEat{treasureUid, treasure->itemGerID, std::move(materials)});
}

void ItemManager::sc_item_eat(const ItemEatResult& reply) {
    if (reply.result != itemResultOk) {
        logInfo("sc_item_up_rank errcode:{}", reply.result);
        return showFailureBox("精炼失败", itemEatFailures, reply.result);
    }
    // The reply's rank and exp are absolute values, not gains. A treasure that is gone by now is
    // skipped, but its materials are still removed.
    if (getTreasureByUID(reply.itemUid)) {
        ItemData& treasure = *bag_.find(reply.itemUid);
        treasure.itemRank = reply.rank;
        treasure.exp = reply.exp;
    }
    removeConsumedItems();
}

void ItemManager::cs_stone_eat(uint64_t runeUid, std::vector<uint64_t> materials) {
    const ItemData* rune = getItemDataByUID(runeUid);
    if (!rune) return;
    consumedItems_ = materials;
    Zan_Message::showWait();
    send(StoneEat{runeUid, rune->itemGerID, std::move(materials)});
}

void ItemManager::sc_stone_eat(const StoneEatResult& reply) {
    if (reply.result != itemResultOk) {
        logInfo("sc_item_up_rank errcode:{}", reply.result);
        return showFailureBox("吞噬失败", stoneEatFailures, reply.result);
    }
    // The reply carries the whole rune, which replaces the stored record; the materials come from
    // the list that cs_stone_eat kept.
    overwrite(reply.rune);
    removeConsumedItems();
}

// Enchanting

void ItemManager::cs_item_enchant(uint8_t kind, uint64_t ownerUid, uint64_t itemUid) {
    Zan_Message::showWait();
    send(ItemEnchant{kind, ownerUid, itemUid});
}

void ItemManager::sc_item_enchant(const ItemEnchantResult& reply) {
    if (reply.result != itemResultOk) return Zan_Message::showResult(itemEnchantFailures, reply.result);
    const ItemData* stored = bag_.find(reply.item.itemUID);
    if (!stored) return;
    ItemData enchanted = reply.item;
    // The count comes from the stored record, not from the reply, since overwrite would otherwise
    // take over the reply's number.
    enchanted.itemNumber = stored->itemNumber;
    overwrite(enchanted);
}

// The item keeps its marks, and its place unless it now belongs in other lists.
void ItemManager::overwrite(ItemData fresh) {
    const ItemData* stored = bag_.find(fresh.itemUID);
    if (!stored) return;
    // A copy, because put replaces the stored record and the comparison below still needs the
    // former id and wearing state.
    const ItemData old = *stored;
    fresh.isNew = old.isNew;
    fresh.readyForSell = old.readyForSell;
    const ItemData& item = bag_.put(fresh);
    if (item.itemID != old.itemID || item.getUsed() != old.getUsed()) bag_.file({&item});
}
