/*
 * Offers the resolve goods of the general shop in a confirm box, and gives other code the id of
 * the purchase reply.
 */
#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/ui/Zan_Message.h"

void offerResolveGoods() {
    std::string text;
    // The text names the price and the currency, whose name is read from the config by coin type.
    // Nothing is bought until the player confirms.
    if (const Zan_ShopGoodsItem* goods = Zan_ShopManager::getInstance()->getShopGoodsItemInShop(
            ShopId::general, Zan_ShopManager::resolveGoodsId)) {
        text = format(
            getText("30000016"), goods->price,
            Zan_GameInfo::GetConfigValue("currency.xml", static_cast<uint16_t>(goods->coinType), "Name"));
    }
    Zan_Message::showConfirm({.title = getText("10000040"),
                              .text = text,
                              .ok = getText("10000014"),
                              .cancel = getText("10000003"),
                              .onOk = [] { Zan_ShopManager::getInstance()->buyResolveGoods(); }});
}

// Lets a caller wait for the reply without knowing its message type.
MessageId shopPurchaseReplyId() {
    return ShopBuyResult::id;
}
