/*
 * Holds the VIP shop's goods, sorted by VIP level, and carries out purchases. The server's list
 * replaces the goods and the end time together. A buy is remembered in pending_ until its reply,
 * which then shows the contents and counts the purchase on the goods found by level and shell.
 */
#include "Game/shop/Vey_VIPShopInterface.h"

#include <algorithm>

#include "Common/Lookup.h"
#include "Common/SortByKey.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/shop/view/vip/Vey_LayerMainVIPShop.h"
#include "Game/ui/Zan_Message.h"

Vey_VIPShopInterface::Vey_VIPShopInterface() : Vey_CommandActivaty(FunctionType::vipShop) {
    listen(&Vey_VIPShopInterface::sc_activity_vip_shop);
    listen(&Vey_VIPShopInterface::sc_activity_vip_shop_buy);
}

Ref<Zan_LayerWindow> Vey_VIPShopInterface::createEntryDialog() {
    return make<Vey_NodeVIPShopEntry>();
}

Ref<Zan_LayerWindow> Vey_VIPShopInterface::createFunctionDialog() {
    if (!allowShow()) return nullptr;
    return make<Vey_LayerMainVIPShop>();
}

bool Vey_VIPShopInterface::allowShow() {
    // Widened to a signed type, as an unsigned difference would never be negative. The last second
    // still counts. Before a list has come, endTime_ is 0 and the shop stays hidden.
    return int64_t{endTime_} - serverTime() >= 0;
}

uint8_t Vey_VIPShopInterface::getMaxVip() const {
    // Relies on the sorting by level: for levels 1, 3, 3 and 5 the last goods give 5.
    return goods_.empty() ? 0 : goods_.back().vip;
}

std::vector<p_activity_vip_shop> Vey_VIPShopInterface::getDetailByVip(uint8_t vip) const {
    std::vector<p_activity_vip_shop> goods;
    std::ranges::copy_if(goods_, std::back_inserter(goods),
                         [vip](const auto& each) { return each.vip == vip; });
    return goods;
}

// The pointer leads into goods_, so it must not be kept past the next list from the server. Null
// means that no such goods are listed.
const p_activity_vip_shop* Vey_VIPShopInterface::getDetailByVipAndShell(uint8_t vip, uint8_t shell) const {
    return findIf(goods_, [&](const auto& goods) { return goods.vip == vip && goods.shell == shell; });
}

p_activity_vip_shop* Vey_VIPShopInterface::find(uint8_t vip, uint8_t shell) {
    return findIf(goods_, [&](const auto& goods) { return goods.vip == vip && goods.shell == shell; });
}

const Zan_RewardData* Vey_VIPShopInterface::getRewardDataByIndex(uint8_t vip, uint8_t shell) const {
    const p_activity_vip_shop* goods = getDetailByVipAndShell(vip, shell);
    return goods ? &goods->reward : nullptr;
}

bool Vey_VIPShopInterface::getBoxRewardInfoByIndex(std::vector<PropInfo>& contents, uint8_t vip,
                                                   uint8_t shell) const {
    const Zan_RewardData* reward = getRewardDataByIndex(vip, shell);
    if (!reward) return false;
    const std::vector<PropInfo> props = reward->getAllItemsPropInfo();
    // Appends, so what the caller has already collected stays in front.
    contents.insert(contents.end(), props.begin(), props.end());
    return !props.empty();
}

void Vey_VIPShopInterface::cs_activity_vip_shop_buy(uint8_t vip, uint8_t shell) {
    pending_ = ActivityVipShopBuy{vip, shell};
    send(*pending_);
}

void Vey_VIPShopInterface::sc_activity_vip_shop(ActivityVipShopReply&& reply) {
    endTime_ = reply.endTime;
    goods_ = std::move(reply.goods);
    // Must follow each new list, because getMaxVip reads the highest level from the last element.
    sortArray();
}

/// The goods of one level keep the server's order: exchanging each later goods of a lower level into place,
/// as this once did, took a step for every pair and left the goods of a level shuffled.
void Vey_VIPShopInterface::sortArray() {
    stableSortByKey(goods_.begin(), goods_.end(), &p_activity_vip_shop::vip);
}

void Vey_VIPShopInterface::sc_activity_vip_shop_buy(const ActivityVipShopBuyResult& reply) {
    // Cleared whatever the result, so that a refused buy cannot be counted by a later reply.
    const std::optional<ActivityVipShopBuy> pending = std::exchange(pending_, std::nullopt);
    if (reply.result != ActivityVipShopBuyResult::bought)
        return Zan_Message::showResult(vipShopBuyFailures, reply.result);
    // Without a pending buy, or when the goods have left the list, nothing is shown or counted.
    p_activity_vip_shop* goods = pending ? find(pending->vip, pending->shell) : nullptr;
    if (!goods) return;
    if (const RewardValues rewards = goods->getDetail(); !rewards.empty())
        Zan_RewardData::pushRewardLayer(*make<Zan_LayerRewardMore>(rewards));
    // Counted here so that the list is up to date without asking for it again, even when there
    // were no rewards to show.
    ++goods->used;
}
