/*
 * Shows the packs of one configured shop as cells, with the player's diamonds above them. The page
 * lists goods ids through its base and makes a cell for each; a cell holds the shop and goods ids,
 * fetches its pack from the shop manager when drawn or clicked, and builds an icon node per gift.
 * A purchase leaves through the manager, and its reply comes back to the page, which marks itself
 * for redraw and announces the gains. The command bar is hidden while the page is on stage.
 */
#include "Game/shop/view/vip/Vey_ShopIngots.h"

#include "Common/Lookup.h"
#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Common/description/Zan_DescriptionCommonTable.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/shop/data/VipRules.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperShapes.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr uint16_t vipGiftSetting = 4;
constexpr int vipGiftVoice = 14;

int64_t diamonds() {
    return Zan_RoleData::getInstance()->getDiamonds();
}

}  // namespace

// Static because the constructor passes the result to its base before the page itself exists.
// Without the entry the shop id is 0.
uint16_t Vey_ShopIngots::configuredShop() {
    const DescriptionCommonUnit* entry =
        Zan_DescriptionCommonTable::getInstance()->getDesCommon("shop_setting.xml", vipGiftSetting);
    return entry ? static_cast<uint16_t>(entry->queryValue("shopid").toInt()) : 0;
}

Vey_ShopIngots::Vey_ShopIngots() : Vey_ShopPageBase(configuredShop(), 1) {
    loadLayout("ccbfiles/gui_main_vipgift.ccbi");
    // The buy reply needs a handler that reads its result and rewards, while the messages below
    // merely call for a redraw.
    listen(&Vey_ShopIngots::sc_shop_buy);
    redrawOn({RoleUpdateGold::id, RoleUpdateGoldBonus::id, RoleUpdateVipLevel::id});
}

void Vey_ShopIngots::bind(LayoutBinder& layout) {
    layout.member("shopPage4", pageNode_);
    layout.member("tableview", subItemPositionSign_);
    layout.member("m_pGold", gold_);
    layout.button("onCloseClick", [](Node* sender) {
        // Closing goes to the home function instead of removing the page directly.
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, sender);
    });
    layout.button("onCharge", &Zan_RoleData::goCharge);
}

// Paired with onExit(): the bar hidden here must be shown again there, or it would stay hidden on
// the next page. The two run in mirrored order around the base's own steps.
void Vey_ShopIngots::onEnter() {
    Vey_ShopPageBase::onEnter();
    setCommandBarVisible(false);
    Vey_RoleSoundSystem::getInstance()->playRoleSound(vipGiftVoice);
}

void Vey_ShopIngots::onExit() {
    setCommandBarVisible(true);
    Vey_ShopPageBase::onExit();
}

// The table stays where it was scrolled to.
void Vey_ShopIngots::onResetWnd() {
    gold_->setText(shown::count(diamonds()));
    // Copied into a local so that the cell maker captures a plain number and not the page.
    const uint16_t shopId = getShopID();
    showGoods(listGoods(), [shopId](uint16_t goodsId) { return make<Vey_ShopVipUnit>(shopId, goodsId); });
}

// Any result but 1 is passed over, with no redraw and no message.
void Vey_ShopIngots::sc_shop_buy(const ShopBuyResult& reply) {
    if (reply.result != 1) return;
    dirty();
    Zan_MessageList::showMessageDetail(gainsList("获得%s*%d ", reply.rewards.values()));
}

// The pack

Vey_ShopVipUnit::Vey_ShopVipUnit(uint16_t shopId, uint16_t goodsId) : shopID_(shopId), goodsID_(goodsId) {
    loadLayout("ccbfiles/obj_vipgift_unit.ccbi");
}

// Looked up afresh on each call, so no pointer into the manager's goods is kept between redraws
// and clicks. It may be null, which both callers check.
const Zan_ShopGoodsItem* Vey_ShopVipUnit::goods() const {
    return Zan_ShopManager::getInstance()->getShopGoodsItemInShop(shopID_, goodsID_);
}

void Vey_ShopVipUnit::bind(LayoutBinder& layout) {
    layout.members("m_pGift{}", gifts_);
    layout.member("m_pNode1", oneDigit_);
    layout.member("m_pNode1_1", digit1_);
    layout.member("m_pNode2", twoDigits_);
    layout.member("m_pNode2_1", digit2_1_);
    layout.member("m_pNode2_2", digit2_2_);
    layout.member("m_pOldPrice", oldPrice_);
    layout.member("m_pNewPrice", newPrice_);
    layout.member("m_pLableNeedCharge", needCharge_);
    layout.member("m_pBuyButton", buyButton_);
    layout.member("m_pCanNotBuyNode", canNotBuy_);
    layout.button("onBuyClicked", &Vey_ShopVipUnit::onBuyClicked);
}

void Vey_ShopVipUnit::onResetWnd() {
    const Zan_ShopGoodsItem* pack = goods();
    if (!pack || pack->rewards.empty()) return;
    // Runs over all five slots, not over the rewards, so that slots left over are emptied too: two
    // rewards fill slots 0 and 1 and clear 2 to 4. Rewards past the fifth are not drawn.
    for (size_t slot = 0; slot < giftSlots; ++slot) {
        gifts_[slot]->removeAllChildren();
        if (slot >= pack->rewards.size()) continue;
        const Zan_ShopGoodsReward& gift = pack->rewards[slot];
        // A negative count is raised to 0 before the cast, as -1 would turn into 4294967295. The
        // rank is passed on for monsters, and 0 for items.
        addCentered(*gifts_[slot],
                    make<Vey_NodeVipGiftIcon>(static_cast<uint16_t>(gift.rewardValue),
                                              static_cast<uint32_t>(std::max(gift.buyNumOnce, 0)),
                                              gift.isMonster() ? gift.ranking : 0, gift.isMonster()));
    }
    oldPrice_->setText(shown::count(pack->oldPrice));
    newPrice_->setText(shown::count(pack->price));
    // Red when short of diamonds; a balance equal to the price is green.
    newPrice_->setColor(diamonds() < pack->price ? colors::red : colors::green);
    showVipLimit(pack->vipLimit);

    const Zan_RoleData* role = Zan_RoleData::getInstance();
    // Button and payment hint exclude each other. At VIP level 2 a pack with a limit of 5 hides
    // the button and shows the hint; at level 5 it is the other way round.
    const bool vipTooLow = role->getVipLevel() < pack->vipLimit;
    buyButton_->setVisible(!vipTooLow);
    canNotBuy_->setVisible(vipTooLow);
    if (vipTooLow) {
        // Empty when no amount can be given, and the hint is then left blank.
        const std::optional<int64_t> missing =
            paymentToVipLevel(role->getVipConfigs(), pack->vipLimit, role->getGoldPay());
        needCharge_->setText(missing ? format(getText("30000092"), *missing) : "");
        return;
    }
    // Reached once the level suffices. The shortage of diamonds is not part of this step;
    // onBuyClicked() deals with it.
    const bool canBuy = Zan_ShopManager::shopGoodsCanBuy(pack);
    buyButton_->setEnabled(canBuy);
    buyButton_->setTitle(canBuy ? "购买" : "已购买");
}

// The number of digit frames picks the node, one or two. Any other number hides both, so an
// earlier limit does not linger.
void Vey_ShopVipUnit::showVipLimit(int limit) {
    const VipDigits digits = vipLimitDigits(limit);
    oneDigit_->setVisible(digits.size() == 1);
    twoDigits_->setVisible(digits.size() == 2);
    if (digits.size() == 1) NSGameHelper::setSpriteFrameWithFrameCache(digit1_, digits[0]);
    if (digits.size() == 2) {
        NSGameHelper::setSpriteFrameWithFrameCache(digit2_1_, digits[0]);
        NSGameHelper::setSpriteFrameWithFrameCache(digit2_2_, digits[1]);
    }
}

// A pack of a larger limit, or of none, is bought one at a time like the rest.
void Vey_ShopVipUnit::onBuyClicked() {
    const Zan_ShopGoodsItem* pack = goods();
    if (!pack) return;
    // Too few diamonds lead to a question in place of a request. The dialog answers after this
    // method has returned, so its handler goes through guarded() instead of a bare pointer to the
    // cell.
    if (diamonds() < pack->price) {
        return Zan_Message::showConfirm({.title = "提示",
                                         .text = "钻石不足，是否充值？",
                                         .ok = "充值",
                                         .cancel = "取消",
                                         .onOk = guarded(this, &Vey_ShopVipUnit::goCharge)});
    }
    Zan_ShopManager::getInstance()->cs_shop_buy(shopID_, goodsID_, 1);
}

// Home comes first, so that the recharge page opens from there and not over the gift page. That
// step may take this cell away, and the static call after it uses no member. Outside a gift page
// nothing happens.
void Vey_ShopVipUnit::goCharge() {
    if (!findAncestor<Vey_ShopIngots>()) return;
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::home);
    Zan_RoleData::goCharge();
}

// The gift

Vey_NodeVipGiftIcon::Vey_NodeVipGiftIcon(uint16_t typeId, uint32_t count, int rank, bool isMonster)
    : typeId_(typeId), count_(count), rank_(rank), isMonster_(isMonster) {
    loadLayout("ccbfiles/obj_vipgift_icon.ccbi");
}

std::string Vey_NodeVipGiftIcon::countText(uint32_t count) {
    return NSGameHelper::FormatNumber(count);
}

void Vey_NodeVipGiftIcon::bind(LayoutBinder& layout) {
    layout.member("m_pIcon", icon_);
    layout.member("m_pFrame", frame_);
    layout.member("m_pNameAndNum", nameAndNum_);
    layout.button("OnIconClick", &Vey_NodeVipGiftIcon::OnIconClick);
}

// Monsters and items come from separate tables, so the flag must match the id. An id without a
// template leaves the layout's own look.
void Vey_NodeVipGiftIcon::onResetWnd() {
    if (isMonster_) {
        const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(typeId_);
        if (!monster) return;
        // The rank gives the form, and the form picks both face and name; OnIconClick() derives it
        // the same way, so the detail shows the monster as its icon does.
        const int form = NSGameHelper::getShapeTypeByRank(rank_);
        NSGameHelper::setSpriteFrame(icon_, monster->getGerFace(form));
        NSGameHelper::setHeadFrame(frame_, monster->star, HeadFrame::monster);
        // The name, a star and the count: a count of 3 reads "name * 3".
        nameAndNum_->setText(format("%s * ", monster->getGerName(form)) + countText(count_));
        return NSGameHelper::setQualityColor(nameAndNum_, monster->star);
    }
    const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(typeId_);
    if (!item) return;
    NSGameHelper::setSpriteFrame(icon_, item->icon);
    NSGameHelper::setHeadFrame(frame_, item->itemStar, HeadFrame::item);
    nameAndNum_->setText(format("%s * ", item->name) + countText(count_));
    NSGameHelper::setQualityColor(nameAndNum_, item->itemStar);
}

void Vey_NodeVipGiftIcon::OnIconClick() {
    isMonster_ ? openGerDetailByType(typeId_, NSGameHelper::getShapeTypeByRank(rank_))
               : openItemDetailByType(typeId_);
}
