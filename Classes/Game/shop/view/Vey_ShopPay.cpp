/*
 * Builds the recharge page: a row per offer, preceded by the first-recharge gifts while the role
 * has paid nothing. Offers, gifts and the mask of bought offers come from Zan_RoleData. A tap on
 * an offer notes its id there and calls the store; updates of the pay info or the gold then redraw
 * the page, which builds its table anew.
 */
#include "Game/shop/view/Vey_ShopPay.h"

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Common/bridge/NSDataExchange.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Common/description/Zan_DescriptionCommonTable.h"
#include "Common/text/Format.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/view/RewardIcons.h"
#include "Game/shop/data/PayRules.h"
#include "Game/shop/view/vip/Zan_LayerVipInfo.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

namespace {

constexpr uint16_t rechargePageSetting = 5;
constexpr int rechargeVoice = 15;
constexpr size_t giftSlots = 4;

const PayTables& payTables() {
    return Zan_RoleData::getInstance()->getPayTables();
}

uint32_t boughtMask() {
    return Zan_RoleData::getInstance()->getPayInfoId();
}

// Reads the shop id from the settings table at construction; a missing entry gives 0.
uint16_t configuredShop() {
    const DescriptionCommonUnit* entry =
        Zan_DescriptionCommonTable::getInstance()->getDesCommon("shop_setting.xml", rechargePageSetting);
    return entry ? static_cast<uint16_t>(entry->queryValue("shopid").toInt()) : 0;
}

/// One offer, and the button that starts its purchase in the store.
class PayOfferRow : public Zan_LayerWindow {
public:
    // The row owns its copy of the offer, so it does not depend on the page's list, which is made
    // anew at each redraw.
    explicit PayOfferRow(Zan_PayTemplete offer) : offer_(std::move(offer)) {
        loadLayout("ccbfiles/obj_pay_unit.ccbi");
    }

private:
    void bind(LayoutBinder& layout) override {
        layout.member("gold", gold_);
        layout.member("bonus", bonus_);
        layout.member("price", price_);
        layout.member("rmb", currency_);
        layout.member("firstPay", firstPay_);
        layout.button("onBuyClicked", &PayOfferRow::onBuyClicked);
    }

    void onResetWnd() override {
        gold_->setText(shown::count(offer_.gold) + "钻石");
        // The mark needs both an offer not yet bought and an extra reward above 0, so it goes away
        // after the purchase.
        firstPay_->setVisible(!offer_.isBought(boughtMask()) && offer_.extreward > 0);
        bonus_->setText(bonusText(offer_, boughtMask()));
        // In spite of its name, the call's result is what matters here: the price as text for the
        // label.
        price_->setText(Zan_SDKManager::getInstance()->setPrice(offer_.price));
        currency_->setText(std::string(Zan_SDKManager::getInstance()->getPayShow()));
    }

    // The store hears of the offer by its id; the payment's own details stay with the store.
    void onBuyClicked() {
        logInfo("{}", format("onBuyClicked TAG:%d", offer_.id));
        // The id and the charge flag are set before setPay, so that whatever reads them during
        // that call finds this purchase.
        Zan_RoleData::getInstance()->setCurPayID(offer_.id);
        NSDataExchange::g_bInCharge = true;
        logInfo("Zan_SDKManager::setPay");
        Zan_SDKManager::getInstance()->setPay(static_cast<int>(offer_.id));
    }

    Zan_PayTemplete offer_;
    Member<Label> gold_, bonus_, price_, currency_;
    Member<Node> firstPay_;
};

/// The gifts of the first recharge, each with a button that opens its detail.
class FirstPayRow : public Zan_LayerWindow {
public:
    FirstPayRow() { loadLayout("ccbfiles/obj_pay_bonus.ccbi"); }

private:
    void bind(LayoutBinder& layout) override {
        // Nodes and buttons are both numbered from 0, so button 2 opens the gift drawn in node 2.
        layout.members("bonus_node{}", slots_, 0);
        layout.buttons("detail_btn_{}", giftSlots, &FirstPayRow::onDetailClicked, 0);
    }

    void onResetWnd() override {
        const auto& gifts = payTables().firstPayGifts;
        for (size_t slot = 0; slot < giftSlots; ++slot) {
            // Cleared before the range check, so a slot with no gift ends up empty and a redraw
            // does not stack icons. With 2 gifts, slots 2 and 3 stay empty; gifts beyond the
            // fourth are not shown.
            slots_[slot]->removeAllChildren();
            if (slot >= gifts.size()) continue;
            const Vey_FirstPayTemplete& gift = gifts[slot];
            const auto typeId = static_cast<uint16_t>(gift.id);
            const auto count = static_cast<uint32_t>(gift.num);
            addCentered(*slots_[slot], isItem(gift) ? Ref<Node>(make<Vey_NodeRewardItem>(typeId, count))
                                                    : Ref<Node>(make<Vey_NodeRewardGer>(typeId, count)));
        }
    }

    // An item is drawn as one, and opens as one, by the same test.
    static bool isItem(const Vey_FirstPayTemplete& gift) { return gift.type == 1; }

    void onDetailClicked(int slot) {
        const auto& gifts = payTables().firstPayGifts;
        // The buttons of empty slots are bound as well, so a tap there has to end here.
        if (static_cast<size_t>(slot) >= gifts.size()) return;
        const Vey_FirstPayTemplete& gift = gifts[static_cast<size_t>(slot)];
        const auto typeId = static_cast<uint16_t>(gift.id);
        isItem(gift) ? openItemDetailByType(typeId) : openGerDetailByType(typeId);
    }

    std::array<Member<Node>, giftSlots> slots_;
};

}  // namespace

bool Vey_ShopPay::hasFirstPayDouble() {
    // Uses the same offers and mask as the rows, so the answer follows the same purchases.
    return hasUnboughtOffer(payTables().offers, boughtMask());
}

Vey_ShopPay::Vey_ShopPay() : Vey_ShopPageBase(configuredShop(), 1) {
    loadLayout("ccbfiles/gui_shop1_3.ccbi");
    redrawOn({RoleUpdatePayInfo::id, RoleUpdateGold::id});
}

void Vey_ShopPay::bind(LayoutBinder& layout) {
    layout.member("shopPage5", pageNode_);
    layout.member("shopPayPanel", subItemPositionSign_);
    layout.member("m_pVipInfo", vipInfo_);
    layout.button("onVipClicked", &Vey_ShopPay::onVipClicked);
    layout.button("onCloseClicked", [](Node* sender) {
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, sender);
    });
}

void Vey_ShopPay::onEnter() {
    Vey_ShopPageBase::onEnter();
    // Tied to entering and not to drawing, so redraws do not repeat the voice.
    Vey_RoleSoundSystem::getInstance()->playRoleSound(rechargeVoice);
}

void Vey_ShopPay::onResetWnd() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    vipInfo_->setText(vipDistanceText(role->getVipLevel(), role->getVipLevelUpPay()));
    initContianer();
}

void Vey_ShopPay::initContianer() {
    // Read once and captured, so that the count and the rows agree even if the role pays before
    // the next redraw.
    const bool showsGifts = Zan_RoleData::getInstance()->getGoldPay() == 0;
    std::vector<Zan_PayTemplete> offers = offersInPageOrder(payTables().offers, boughtMask());
    // Taken before the offers move into the lambda. With 6 offers and the gifts there are 7 rows.
    const size_t count = offers.size() + (showsGifts ? 1 : 0);
    getTableView().show(
        subItemPositionSign_, count, [offers = std::move(offers), showsGifts](int index) -> Ref<Node> {
            if (showsGifts && index == 0) return make<FirstPayRow>();
            // The gift row shifts the offers by one: with it, row 3 is offers[2]; without it,
            // offers[3].
            return make<PayOfferRow>(offers[static_cast<size_t>(index - (showsGifts ? 1 : 0))]);
        });
}

void Vey_ShopPay::onVipClicked() {
    // The VIP window is pushed on the current function window, or on this page when there is none.
    Zan_LayerWindow* host = NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd();
    (host ? host : this)->pushLayer(make<Zan_LayerVipInfo>(), Push::onTop);
}
