/*
 * Asks whether to buy more attacks, and answers the purchase with a message or an offer to
 * recharge.
 */
#include "Game/pvp/data/StoneWarPrompts.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"

void offerAttackTimes(const PlunderTimesOffer& offer, std::function<void()> buy) {
    // The text names the price before the number of attacks, the reverse of the order in
    // PlunderTimesOffer.
    const std::string text = format(
        "攻击次数不足了，您是否需要花费 %d 钻石，购买 %d 次攻击次数?\n当前VIP等级，今日购买次数还剩%d次",
        offer.price, offer.times, offer.purchasesLeft);
    Zan_Message::showConfirm({.title = "提示", .text = text, .cancel = "取消", .onOk = std::move(buy)});
}

void showBuyAttackTimeResult(const PlunderBuyAttackTimeResult& reply) {
    // At VIP 15 the player is still offered a recharge when the limit is reached; from 16 on he
    // just gets the message.
    constexpr int lastVipWithMoreToGain = 15;
    constexpr auto limitReached = "已达到购买上限";
    switch (reply.result) {
        case PlunderBuyAttackTimeResult::bought: return Zan_Message::showMessage(getText("50000015"));
        case PlunderBuyAttackTimeResult::tooFewDiamonds:
            return Zan_RoleData::offerRecharge("钻石不足", getText("50000016"));
        case PlunderBuyAttackTimeResult::limitReached:
            if (Zan_RoleData::getInstance()->getVipLevel() > lastVipWithMoreToGain) {
                return Zan_Message::showMessage(limitReached);
            }
            return Zan_RoleData::offerRecharge(limitReached, getText("50000017"));
        // Any other result shows nothing.
        default: break;
    }
}
