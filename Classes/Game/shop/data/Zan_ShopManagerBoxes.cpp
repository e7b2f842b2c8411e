// The summons, and the boxes in the bag.
#include "Common/Lookup.h"
#include "Game/items/data/ItemManager.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr float boxWaitSeconds = 30, manyBoxesWaitSeconds = 20;
constexpr float freeDrawWaitSeconds = 10;

/// Stops, and answers false, at a kind that this client does not know: what follows it cannot be trusted.
bool append(RewardValues& values, const Vey_RewardView& rewards) {
    for (const TypedReward& entry : rewards.entries) {
        const auto value = entry.readRewardTemplateValue();
        // The values read so far stay in the list: with the second of three entries unknown, one
        // value is added and the answer is false.
        if (!value) return false;
        values.push_back(*value);
    }
    return true;
}

}  // namespace

void Zan_ShopManager::listenToBoxes() {
    listen(&Zan_ShopManager::sc_box_item);
    listen(&Zan_ShopManager::sc_box_item_multi);
    listen(&Zan_ShopManager::sc_box_shop);
    listen(&Zan_ShopManager::sc_box_shop_info);
    listen(&Zan_ShopManager::sc_box_get_spirit_equip_count);
    listen(&Zan_ShopManager::sc_box_free_info);
    listen(&Zan_ShopManager::sc_box_free_open);
    listen(&Zan_ShopManager::sc_box_mystery_notice);
}

int32_t Zan_ShopManager::getShopBuyValue(int32_t type) const {
    const Zan_ShopBuy_Value* row = valueAt(tables_.shopBuyValues, type);
    return row ? row->value : 0;
}

// The ticket's item ID comes from the box templates, which the two handlers below fill, so the
// answer has meaning only once their replies are in.
bool Zan_ShopManager::hasTicket(SummonBox box) const {
    return ItemManager::getInstance()->getItemEntityCount(static_cast<uint32_t>(getBoxTemplete(box).itemID)) >
           0;
}

void Zan_ShopManager::sc_box_shop_info(const BoxShopInfoReply& reply) {
    // The cast assigns only the price half of a template and leaves its counts alone. A reply
    // shorter than the array leaves the remaining boxes unchanged, and extra rows are ignored.
    for (size_t i = 0; i < std::min(reply.value.size(), summonBoxCount); ++i)
        static_cast<SummonPrices&>(boxTempletes_[i]) = reply.value[i];
}

void Zan_ShopManager::sc_box_get_spirit_equip_count(const BoxGetSpiritEquipCountReply& reply) {
    // The counterpart for the count half: prices received earlier survive, so the two replies may
    // come in either order.
    for (size_t i = 0; i < summonBoxCount; ++i) static_cast<SummonCounts&>(boxTempletes_[i]) = reply.boxes[i];
}

// Draws.

void Zan_ShopManager::cs_box_shop(int32_t boxId, DrawKind kind) {
    lastDraw_ = {boxId, kind};
    send(lastDraw_);
}

void Zan_ShopManager::sc_box_shop(const BoxShopResult& reply) {
    // The summon pages explain a refusal.
    if (reply.result == 1) keepDrawn(reply.rewards);
}

void Zan_ShopManager::cs_box_free_open(FreeDrawKind kind) {
    // A free draw is recorded as a single draw by diamonds, so getLastBoxType answers as it does
    // for a paid one. Kinds other than trainer equipment leave 0 as the box ID.
    lastDraw_ = {kind == FreeDrawKind::trainerEquipment ? trainerEquipmentBoxId : 0, DrawKind::oneByDiamonds};
    freeDrawsAsked_.push_back(kind);
    Zan_Message::showWait(freeDrawWaitSeconds);
    send(BoxFreeOpen{kind});
}

// The free time moves with the reply, however late it comes, so that every page opened after it knows.
void Zan_ShopManager::sc_box_free_open(const BoxFreeOpenResult& reply) {
    Zan_Message::removeALLMessage();
    std::optional<FreeDrawKind> kind;
    if (!freeDrawsAsked_.empty()) {
        // The kind is taken from the queue whatever the result, so that a refused draw does not
        // lend its kind to the next reply.
        kind = freeDrawsAsked_.front();
        freeDrawsAsked_.pop_front();
    }
    // Runs only for a success whose kind is known, and does not stop at the first match, so each
    // box of that kind gets the new time. With a server time of 1000 and an interval of 600, the
    // next free time is 1600 and isFreeDrawReady turns true at 1601.
    for (size_t box = 0; reply.result == 1 && kind && box < summonBoxCount; ++box) {
        if (freeDrawKindOf(static_cast<SummonBox>(box)) == *kind)
            setFreeTime(static_cast<SummonBox>(box), serverTime());
    }
    if (reply.result == 1) return keepDrawn(reply.rewards);
    Zan_Message::showResult(boxFreeOpenFailures, reply.result);
    // The server disagrees with the times held here, so they are fetched again.
    if (reply.result == freeDrawNotReady) cs_box_free_info();
}

// What no page took from an earlier draw is not this draw's.
void Zan_ShopManager::keepDrawn(const Vey_RewardView& rewards) {
    rewardArray_.clear();
    if (rewards.entries.empty()) logInfo("奖励0个");
    // The answer is not needed: rewards ahead of an unknown kind are kept and can still be shown.
    append(rewardArray_, rewards);
}

std::optional<RewardTempleteValue> Zan_ShopManager::showRewardFromArray() {
    if (rewardArray_.empty()) return std::nullopt;
    const RewardTempleteValue first = rewardArray_.front();
    rewardArray_.erase(rewardArray_.begin());
    return first;
}

// Boxes in the bag. Even a reply that is cut short ends the opening, or no box would open again.

void Zan_ShopManager::cs_box_item(uint16_t itemType) {
    opening_.await(boxWaitSeconds);
    send(BoxItem{itemType});
}

void Zan_ShopManager::sc_box_item(const Partial<BoxItemResult>& reply) {
    opening_.end();
    // Comes before the check for a complete reply, so that a cut one also clears the messages on
    // screen.
    Zan_Message::removeALLMessage();
    if (!reply.complete) return;
    if (reply.result != 1) return Zan_Message::showResult(boxItemFailures, reply.result);
    // Adds to what is already waiting, where a draw starts afresh. The box leaves the bag only
    // when all its rewards could be read.
    if (append(rewardArray_, reply.rewards))
        ItemManager::getInstance()->removeItemByTypeID(reply.itemType, 1);
}

void Zan_ShopManager::cs_box_item_multi(uint16_t itemType, uint8_t count) {
    opening_.await(manyBoxesWaitSeconds);
    // Kept for the reply's handler, which takes this many boxes out of the bag.
    openBoxNum_ = count;
    send(BoxItemMulti{itemType, count});
}

void Zan_ShopManager::sc_box_item_multi(const Partial<BoxItemMultiResult>& reply) {
    opening_.end();
    // Cleared ahead of the checks, so a failed opening does not leave the rewards of the one
    // before to be shown again.
    multiRewardArray_.clear();
    if (!reply.complete) return;
    if (reply.result != 1) return logInfo("the sc_box_item_multi receive result is {}", reply.result);
    if (reply.rewards.entries.empty()) return logInfo("sc_box_item_multi len is less than zero");
    if (!append(multiRewardArray_, reply.rewards)) return;
    logInfo("the open box num is {}", openBoxNum_);
    // The count is set to 0 as it is used, so it cannot be taken from the bag twice for one
    // request.
    ItemManager::getInstance()->removeItemByTypeID(reply.itemType, std::exchange(openBoxNum_, 0));
}

void Zan_ShopManager::sc_box_mystery_notice(const BoxMysteryNotice& notice) {
    mysteryBoxTitle_ = notice.title;
    mysteryBoxContent_ = notice.content;
    // Rewards gather while the texts are replaced: notices of 2 and 3 readable rewards leave 5
    // under the second title.
    append(mysteryBoxArray_, notice.rewards);
}
