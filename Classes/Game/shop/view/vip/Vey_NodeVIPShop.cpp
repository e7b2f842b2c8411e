/*
 * Draws a level tab from digit sprites, and a goods cell from the goods that the shop lists under
 * a level and a shell. The cell keeps those two numbers and looks the goods up at each redraw,
 * then fills up to three icon slots through addIcon(), which also records what a click on a slot
 * opens. Price colour and buy button follow the player's balance, the buys left and the VIP level.
 * A tab click is passed to the enclosing page, while a buy goes to the shop as a request.
 */
#include "Game/shop/view/vip/Vey_NodeVIPShop.h"

#include "Common/text/Format.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/view/Zan_LayerKingBoxInfo.h"
#include "Game/shop/Vey_VIPShopInterface.h"
#include "Game/shop/view/vip/Vey_LayerMainVIPShop.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

constexpr Color shortColor{255, 67, 5}, enoughColor{0, 250, 124};

Vey_VIPShopInterface* vipShop() {
    return findEntrance<Vey_VIPShopInterface>();
}

// Null for a cost outside the enum's cases, in which event onResetWnd() leaves both price icons as
// they are.
const char* costPicture(VipShopCost cost) {
    switch (cost) {
        case VipShopCost::diamonds: return "ico_gold_0.png";
        case VipShopCost::coins: return "ico_coin_0.png";
        case VipShopCost::reputation: return "ico_reputation_0.png";
    }
    return nullptr;
}

// An unlisted cost counts as a balance of 0, so any price above 0 is then out of reach.
int64_t owned(VipShopCost cost) {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    switch (cost) {
        case VipShopCost::diamonds: return role.getDiamonds();
        case VipShopCost::coins: return role.getCoin();
        case VipShopCost::reputation: return role.getReputation();
    }
    return 0;
}

}  // namespace

Vey_NodeVIPBtn::Vey_NodeVIPBtn(uint8_t vip) : vip_(vip) {
    // The sheet goes in ahead of the calls below, which pick their frames by name from the cache.
    engine::loadSheet("number_vip.plist");
    loadLayout("ccbfiles/obj_event_vip_btn.ccbi");
    const bool oneDigit = vip <= 9;
    // number_ takes the ones and number2_ the tens: level 7 uses vshop_7 and vshop_0, level 12
    // uses vshop_2 and vshop_1.
    NSGameHelper::setSpriteFrameWithFrameCache(number_, format("vshop_%d.png", oneDigit ? vip : vip % 10));
    NSGameHelper::setSpriteFrameWithFrameCache(number2_, format("vshop_%d.png", oneDigit ? 0 : 1));
}

void Vey_NodeVIPBtn::bind(LayoutBinder& layout) {
    layout.member("number", number_);
    layout.member("number2", number2_);
    layout.member("m_pMenuItem", item_);
    layout.button("onEventClick", &Vey_NodeVIPBtn::onClicked);
}

void Vey_NodeVIPBtn::setSelect(bool selected) {
    item_->setSelected(selected);
}

// The tab does not select itself: the page calls setSelect() on its tabs, so the old one is
// cleared along with the new one being set. Outside such a page a click does nothing.
void Vey_NodeVIPBtn::onClicked() {
    if (auto* window = findAncestor<Vey_LayerMainVIPShop>()) window->updataTableview(vip_);
}

Vey_NodeVIPShop::Vey_NodeVIPShop(uint8_t vip, uint8_t shell) : vip_(vip), shell_(shell) {
    loadLayout("ccbfiles/obj_shop_vip.ccbi");
    // Called once by hand, as the timer's first tick comes a second later.
    updateEndTime();
    timers().every("updateEndTime", 1.0f, [this] { updateEndTime(); });
}

void Vey_NodeVIPShop::bind(LayoutBinder& layout) {
    layout.members("Icon{}", slots_);
    layout.member("m_pBuyTimes", buyTimes_);
    layout.member("price", price_);
    layout.member("nowPrice", nowPrice_);
    layout.member("Label2", vipNeeded_);
    layout.member("leftTime", leftTime_);
    layout.member("m_pPriceIcon", priceIcon_);
    layout.member("m_pNowPriceIcon", nowPriceIcon_);
    layout.member("m_pBuyBtn", buy_);
    layout.buttons("onIconClick{}", iconSlots, &Vey_NodeVIPShop::onIconClick);
    layout.button("onBuy", &Vey_NodeVIPShop::onBuy);
    layout.button("onDetailClicked", &Vey_NodeVIPShop::onDetailClicked);
}

void Vey_NodeVIPShop::updateEndTime() {
    const Vey_VIPShopInterface* shop = vipShop();
    // Widened to 64 bits before subtracting, so an end time in the past gives a negative number
    // instead of wrapping. At zero or below the label keeps its last text.
    const int64_t left = shop ? int64_t{shop->getEndTime()} - serverTime() : 0;
    if (left > 0) leftTime_->setText(NSGameHelper::formatTimeStringDDHMS(left));
}

void Vey_NodeVIPShop::onResetWnd() {
    const p_activity_vip_shop* goods = vipShop() ? vipShop()->getDetailByVipAndShell(vip_, shell_) : nullptr;
    if (!goods) return;
    vipNeeded_->setText(std::string("仅限vip") + shown::count(goods->vip) + "以上购买");
    // Every redraw fills the slots from the start. All three are emptied here because addIcon()
    // clears just the slot it fills, and a goods with fewer rewards would leave old icons behind.
    icons_ = 0;
    for (const auto& slot : slots_) slot->removeAllChildren();
    const Zan_RewardData& reward = goods->reward;
    // The order here decides who gets the three slots: currencies first, then items, then
    // monsters. With coins, diamonds and two items, the second item has no icon.
    const std::pair<uint32_t, uint16_t> amounts[] = {{reward.coin, CurrencyItem::coins},
                                                     {reward.roleExp, CurrencyItem::roleExp},
                                                     {reward.gerExp, CurrencyItem::gerExp},
                                                     {reward.gold, CurrencyItem::diamonds},
                                                     {reward.reputation, CurrencyItem::reputation}};
    for (const auto& [amount, item] : amounts) {
        if (amount != 0) addIcon(RewardKind::item, item, amount);
    }
    for (const p_item_view_& item : reward.items) addIcon(RewardKind::item, item.typeID, item.count);
    for (const p_ger_view_& monster : reward.gers) addIcon(RewardKind::monster, monster.typeID, 1);
    if (icons_ == 1) {
        // A single reward stands in the middle.
        const Ref<Node> icon = slots_[0]->getChildren().front();
        // The Ref keeps the icon alive between its two parents; without it, removal could free the
        // node.
        icon->removeFromParent();
        addCentered(*slots_[1], icon);
        // The record moves with the icon, so that a click on the middle slot opens this reward.
        shown_[1] = shown_[0];
        shown_[0] = {};
    }
    const int64_t has = owned(goods->costType);
    if (const char* picture = costPicture(goods->costType)) {
        NSGameHelper::setSpriteFrameWithFrameCache(priceIcon_, picture);
        NSGameHelper::setSpriteFrameWithFrameCache(nowPriceIcon_, picture);
    }
    price_->setText(shown::count(goods->money));
    nowPrice_->setText(shown::count(goods->now));
    // A balance equal to the price is enough.
    const bool affordable = has >= goods->now;
    nowPrice_->setColor(affordable ? enoughColor : shortColor);
    // The buys left out of the total: 5 in total with 2 used gives 3 of 5.
    buyTimes_->setText("剩余购买次数:" + shown::countOf(int64_t{goods->total} - goods->used, goods->total));
    const bool vipReached = Zan_RoleData::getInstance()->getVipLevel() >= goods->vip;
    // All three conditions must hold. With a price of 100 and a balance of 80 the button stays
    // disabled, whatever the level and the buys left.
    buy_->setEnabled(affordable && goods->used < goods->total && vipReached);
}

// Takes the next free slot and drops rewards beyond the third. The slot's record is written before
// the icon is made, so slot and record share one index even if no icon comes back.
void Vey_NodeVIPShop::addIcon(RewardKind kind, uint16_t typeId, uint32_t count) {
    if (icons_ >= iconSlots) return;
    const auto slot = static_cast<size_t>(icons_++);
    Node& holder = *slots_[slot];
    holder.removeAllChildren();
    shown_[slot] = {kind, typeId, count};
    // Both branches are turned into Ref<Node>, since a conditional needs one common type.
    const Ref<Node> icon = kind == RewardKind::item
                               ? Ref<Node>(Zan_NodeItem::create(typeId, count, 0, 0))
                               : Ref<Node>(Zan_NodeGer::createwithname(typeId, count, 0, 0));
    if (!icon) return;
    // Three stand side by side.
    const float width = icon->getContentSize().width;
    // Wide icons shrink to the holder and narrow ones keep their size: 100 in a holder of 80 is
    // scaled by 0.8.
    if (width > holder.getContentSize().width) icon->setScale(holder.getContentSize().width / width);
    addCentered(holder, icon);
}

void Vey_NodeVIPShop::onIconClick(int slot) {
    const RewardTempleteValue& reward = shown_[static_cast<size_t>(slot)];
    if (reward.type == RewardKind::item) openItemDetailByType(reward.valueID);
    if (reward.type == RewardKind::monster) openGerDetailByType(reward.valueID);
}

// Changes nothing in the cell itself; the page redraws when the buy result arrives.
void Vey_NodeVIPShop::onBuy() {
    if (Vey_VIPShopInterface* shop = vipShop()) shop->cs_activity_vip_shop_buy(vip_, shell_);
}

void Vey_NodeVIPShop::onDetailClicked() {
    // Over the whole feature window, as the rewards of a purchase are.
    if (!findAncestor<Vey_LayerMainVIPShop>()) return;
    // Without a shop the list stays empty and the layer still opens.
    std::vector<PropInfo> contents;
    if (const Vey_VIPShopInterface* shop = vipShop())
        shop->getBoxRewardInfoByIndex(contents, static_cast<uint8_t>(vip_), static_cast<uint8_t>(shell_));
    Zan_RewardData::pushRewardLayer(*make<Zan_LayerKingBoxInfo>(std::move(contents)));
}
