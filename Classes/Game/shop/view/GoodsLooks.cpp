/*
 * Draws goods by their first reward and opens that reward's detail, choosing between monster and
 * item by the same test in both functions.
 */
#include "Game/shop/view/GoodsLooks.h"

#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/ui/view/placement.h"

void showGoodsIcon(Node& holder, const Zan_ShopGoodsItem& goods, GoodsIconTap tap) {
    // Cleared before the empty check, so goods without rewards leave an empty holder and not the
    // icon of earlier goods.
    holder.removeAllChildren();
    if (goods.rewards.empty()) return;
    const auto typeId = static_cast<uint16_t>(goods.rewards.front().rewardValue);
    // Returns ahead of setCanClick, so the tap argument matters for items only.
    if (goods.rewards.front().isMonster()) return addCentered(holder, Zan_NodeGer::create(typeId, 0, 0));
    const Ref<Zan_NodeItem> icon = Zan_NodeItem::create(typeId);
    icon->setCanClick(tap == GoodsIconTap::opensDetail);
    addCentered(holder, icon);
}

void openGoodsDetail(const Zan_ShopGoodsItem& goods) {
    if (goods.rewards.empty()) return;
    const auto typeId = static_cast<uint16_t>(goods.rewards.front().rewardValue);
    goods.rewards.front().isMonster() ? openGerDetailByType(typeId) : openItemDetailByType(typeId);
}
