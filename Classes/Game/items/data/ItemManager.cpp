// The manager's registrations, and the messages of the bag and the reward bar.
#include "Game/items/data/ItemManager.h"

#include "Common/Lookup.h"
#include "Common/description/Zan_GameInfo.h"
#include "Game/items/data/ItemRules.h"
#include "Game/items/data/Wearers.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"

ItemManager::ItemManager() {
    // The handlers below change the data without announcing it; this one hook tells the listeners
    // instead, so a new handler needs no call of its own.
    afterEachReply([this] { changes_.changed(); });
    // Bag pages also arrive under a second id, and both go to the same handler.
    listen(ItemBagPage::otherId, &ItemManager::sc_item_bag);
    listen(&ItemManager::sc_item_bag);
    listen(&ItemManager::sc_item_equip);
    listen(&ItemManager::sc_item_new);
    listen(&ItemManager::sc_item_update);
    listen(&ItemManager::sc_item_delete_notify);
    listen(&ItemManager::sc_item_use_info);
    listen(&ItemManager::sc_item_use);
    listen(&ItemManager::sc_item_sell);
    listen(&ItemManager::sc_item_compound);
    listen(&ItemManager::sc_item_x_get);

    listen(&ItemManager::sc_item_up_equip);
    listen(&ItemManager::sc_item_down_equip);

    listen(&ItemManager::sc_item_reinforce);
    listen(&ItemManager::sc_item_max_reinforce);
    listen(&ItemManager::sc_item_update_rank);
    listen(&ItemManager::sc_item_up_rank);
    listen(&ItemManager::sc_item_pft_uprank);
    listen(&ItemManager::sc_item_down_rank);
    listen(&ItemManager::sc_item_eat);
    listen(&ItemManager::sc_stone_eat);
    listen(&ItemManager::sc_item_enchant);

    listen(&ItemManager::sc_item_decompose);
    listen(&ItemManager::sc_item_decompose_again);
    listen(&ItemManager::sc_item_decompose_again_cost);
    listen(&ItemManager::sc_item_decompose_by_money);
    listen(&ItemManager::sc_item_decompose_by_money_cost);

    listen(&ItemManager::sc_daily_get_list);
    listen(&ItemManager::sc_daily_draw);
}

// The contents

void ItemManager::cs_item_bag() {
    send(ItemBagRequest{});
}

// Page 1 starts the bag anew and the later pages add to it. A page numbered beyond the total is
// dropped before anything is touched. Sorting is only marked as due, so a bag of five pages is
// sorted once if no list is read in between.
void ItemManager::sc_item_bag(const ItemBagPage& page) {
    if (page.page > page.totalPages) return;
    if (page.page == 1) {
        // A new bag after a new login: the sales that were under way were answered in the old one.
        bag_.clear();
        sales_.clear();
        // The resolve-coin balance is held as an item's count, so it must be restored after the
        // clearing, not before.
        updateResolveCoin(Zan_RoleData::getInstance()->getResolveCoin(), true);
    }
    for (const ItemData& record : page.items) bag_.put(record);
    bag_.sortAll();
}

void ItemManager::cs_item_equip() {
    send(ItemEquip{});
}

void ItemManager::sc_item_equip(const ItemEquipReply& reply) {
    ItemRefs worn;
    // The collected addresses stay good while further records are put, because an unordered_map
    // does not move its elements when it grows.
    for (const ItemData& record : reply.items) worn.push_back(&bag_.put(record));
    bag_.file(worn);
    // The line-up learns what its monsters wear from a list of its own.
    for (const ItemData* item : worn) {
        if (item->itemGerID == ItemPosition::trainerOwner) putOnWearer(*item);
    }
}

void ItemManager::sc_item_new(const ItemNew& push) {
    ItemRefs arrivals;
    for (const ItemData& record : push.items) {
        ItemData& item = bag_.put(record);
        // Must follow put, which overwrites the whole record and would reset the flag. By then put
        // has also filled in the type, where the item has a template.
        item.isNew = true;
        countAsNew(item);
        arrivals.push_back(&item);
    }
    bag_.file(std::move(arrivals));
}

void ItemManager::sc_item_update(const ItemUpdate& push) {
    for (const auto& [uid, count] : push.counts) {
        ItemData* item = bag_.find(uid);
        if (!item) continue;
        // The count is the new total, not a difference: going from 3 to 5 marks the item as new,
        // going from 5 to 3 does not.
        if (count > item->itemNumber) {
            item->isNew = true;
            setNewTreasureNum(getNewTreasureNum() + 1);
        }
        // No filing is needed, since the bag order depends on wear, star, rank, level and template
        // id, but not on the count.
        item->itemNumber = count;
    }
}

void ItemManager::sc_item_delete_notify(const ItemDeleteNotify& push) {
    bag_.remove(push.itemUids);
}

// Using

void ItemManager::cs_item_use_info() {
    send(ItemUseInfo{});
}

void ItemManager::sc_item_use_info(const ItemUseInfoReply& reply) {
    for (const auto& [tid, uses] : reply.usesLeft) setUseItemLastTimes({tid, uses});
}

void ItemManager::cs_item_use(uint64_t itemUid, uint8_t count) {
    send(ItemUse{itemUid, count});
}

void ItemManager::sc_item_use(const ItemUseResult& reply) {
    if (reply.result == itemResultOk) {
        removeItem(reply.itemUid, reply.count);
        // Comes after the removal, so that a window that answers the call finds the bag already
        // changed.
        callUi(ItemUseResult::id);
        Zan_Message::showMessage("使用成功");
    } else if (const std::string text = resultText(itemUseFailures, reply.result); !text.empty()) {
        Zan_Message::showMessage(text);
    } else {
        // Reached by the codes for which itemUseFailures yields no text.
        Zan_GameInfo::ShowWndTip("useitem_result.xml", reply.result, "关闭");
    }
}

// Selling

void ItemManager::cs_item_sell() {
    const ItemSell request{getItemsForSell()};
    if (request.itemUids.empty()) return Zan_Message::showMessage("未选择出售道具.");
    // Remembers what was offered until the answer comes. Replies are matched to requests by order
    // alone: with {A, B} and then {C} waiting, the first reply settles A and B.
    sales_.push_back(request.itemUids);
    send(request);
}

void ItemManager::sc_item_sell(const ItemSellResult& reply) {
    const std::vector<uint64_t> sold = sales_.empty() ? std::vector<uint64_t>{} : std::move(sales_.front());
    // The batch leaves the queue after a failure as well; otherwise the next reply would be
    // matched with the wrong sale.
    if (!sales_.empty()) sales_.pop_front();
    if (reply.result == itemResultOk) return removeItemsByUID(sold);
    clearItemForSell();
    Zan_GameInfo::ShowWndTip("item_sell_result.xml", reply.result, "关闭");
}

// Composing and exchanging

void ItemManager::cs_item_compound(uint16_t pieceTid) {
    send(ItemCompound{pieceTid});
}

void ItemManager::sc_item_compound(const ItemCompoundResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != itemResultOk) return Zan_Message::showMessage("材料不足");
    const ItemData* piece = firstOfTemplete(reply.pieceTid);
    const ItemTemplete* kind = getItemTempleteByID(reply.pieceTid);
    if (!piece || !kind) return;

    // Read before the removal, which may change or delete the entry that piece points to.
    const uint32_t owned = piece->itemNumber;
    removeItem(piece->itemUID, kind->composeNum);
    if (owned >= kind->composeNum) return;
    if (const uint16_t universal = universalPieceSpentOn(*kind)) {
        // Universal pieces make up the shortfall: with composeNum 30 and 20 owned, 10 of them are
        // taken.
        removeItemByTypeID(universal, kind->composeNum - owned);
    } else if (kind->itemType == ItemType::monsterPiece || isEquipmentPiece(kind->itemType)) {
        Zan_Message::showMessage("材料不匹配");
    }
}

void ItemManager::cs_item_x_get(uint16_t targetTid, std::vector<uint64_t> materials) {
    // Copied before the list is moved into the request below. There is a single such list, so it
    // describes the latest exchange only.
    consumedItems_ = materials;
    Zan_Message::showWait();
    send(ItemXGet{targetTid, std::move(materials)});
}

void ItemManager::sc_item_x_get(const ItemXGetResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == itemResultOk) return removeConsumedItems();
    logInfo("sc_item_x_get errcode:{}", reply.result);
    Zan_Message::showResult(itemXGetFailures, reply.result);
}

void ItemManager::removeConsumedItems() {
    // The exchange leaves the member empty, so a second call removes nothing more.
    bag_.remove(std::exchange(consumedItems_, {}));
}

// The reward bar

const DailyRewardValue* ItemManager::getRewardState(DailyRewardKind kind) const {
    return findBy(rewardStates_, &DailyRewardValue::type, kind);
}

void ItemManager::cs_daily_get_list() {
    send(DailyGetList{});
}

void ItemManager::sc_daily_get_list(const Partial<DailyGetListReply>& reply) {
    // An incomplete reply leaves the previous states in place, whereas a complete but empty one
    // replaces them.
    if (!reply.complete) return logInfo("parse sc_daily_get_list failed.");
    if (reply.states.empty()) logInfo("无登陆领取");
    rewardStates_ = reply.states;
}

void ItemManager::cs_daily_draw(DailyRewardKind kind) {
    send(DailyDraw{kind});
}

void ItemManager::sc_daily_draw(const DailyDrawResult& reply) {
    if (reply.result != itemResultOk) return logInfo("Daily reward failed. errcode:{}", reply.result);
    const auto old = std::ranges::find(rewardStates_, reply.state.type, &DailyRewardValue::type);
    // The old state of the kind goes before the new one is appended, so a draw adds no second
    // entry for it; the drawn kind moves to the end.
    if (old != rewardStates_.end()) rewardStates_.erase(old);
    rewardStates_.push_back(reply.state);
}
