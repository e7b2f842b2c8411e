/*
 * Runs the exchange window, where a tier lists its target pieces and a target is paid for with
 * other equipment. showTier fills the list, selectTarget starts an empty offer for one entry, and
 * the offer's slots are then filled by the picker or by the automatic choice. Changes to the offer
 * call dirty, and onResetWnd draws the target and the costs from offer_. The request leaves
 * through exchange, and sc_item_x_get handles the reply.
 */
#include "Game/growth/view/exchange/Vey_LayerExchangeEquipMain.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/growth/view/perfect/Vey_OrderNodeEquipPerfectEnhance.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/core/Notifications.h"

namespace {

constexpr int exchangeRule = 712;
constexpr int shieldTag = 2222;
constexpr size_t slotsOfTwo = 2;

}  // namespace

// showTier comes after loadLayout because it uses the buttons and the strip that the layout binds.
Vey_LayerExchangeEquipMain::Vey_LayerExchangeEquipMain() {
    loadLayout("ccbfiles/gui_equipment_exchange.ccbi");
    listen(&Vey_LayerExchangeEquipMain::sc_item_x_get);
    showTier(0);
}

void Vey_LayerExchangeEquipMain::bind(LayoutBinder& layout) {
    layout.members("m_pStarMenuImage{}", tierButtons_);
    layout.member("m_pNodeContainer", strip_);
    layout.member("m_pOrderNode", picture_);
    layout.member("m_pNeedNodeStarLess", twoCosts_);
    layout.member("m_pNeedNodeStarMuch", fourCosts_);
    // Slots 0 and 1 belong to the pair of nodes and the later ones to the larger group, whose
    // numbering starts again at 1: slot 2 is m_pMuchNeedNode1.
    for (size_t slot = 0; slot < costNodes_.size(); ++slot) {
        layout.member(slot < slotsOfTwo ? format("m_pLessNeedNode%d", slot + 1)
                                        : format("m_pMuchNeedNode%d", slot - slotsOfTwo + 1),
                      costNodes_[slot]);
    }
    layout.buttons("OnStarMenu{}Click", exchangeTiers.size(),
                   [this](int tier) { showTier(static_cast<size_t>(tier)); });
    layout.buttons("OnAddClick{}", ExchangeOffer::slotCount,
                   [this](int slot) { OnAddClick(static_cast<size_t>(slot)); });
    layout.button("OnAutoAddClick", &Vey_LayerExchangeEquipMain::OnAutoAddClick);
    layout.button("OnExchangeClick", &Vey_LayerExchangeEquipMain::OnExchangeClick);
    layout.button("OnRuleClick", [] { showFunctionRule(exchangeRule); });
    layout.button("OnCloseClick", [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::home); });
}

void Vey_LayerExchangeEquipMain::onEnter() {
    Zan_LayerWindow::onEnter();
    setCommandBarVisible(false);
    // The icons in this list are tagged with their index, so the value received is a position in
    // targets_ and not an item's uid.
    engine::observe(this, Vey_BagNodeIcon::selectionChanged, [this](std::string_view tag) {
        selectTarget(Vey_BagNodeIcon::selectedValue(tag));
        updataContentOffset();
    });
}

void Vey_LayerExchangeEquipMain::onExit() {
    engine::stopObserving(this, Vey_BagNodeIcon::selectionChanged);
    Zan_LayerWindow::onExit();
}

// Targets

void Vey_LayerExchangeEquipMain::showTier(size_t tier) {
    tier_ = tier;
    // The current tier's button is disabled, which marks it and keeps a second tap from resetting
    // the offer.
    for (size_t index = 0; MenuItem * button : tierButtons_) button->setEnabled(index++ != tier);
    twoCosts_->setVisible(exchangeTiers[tier].slotCount == slotsOfTwo);
    fourCosts_->setVisible(exchangeTiers[tier].slotCount != slotsOfTwo);

    targets_ = exchangeTiers[tier].targets();
    // Comes after targets_ is set, as it reads the entry from there, and before the list is shown,
    // as the icons compare themselves with targetIndex_.
    selectTarget(0);
    targetList_.show(strip_, Vey_BagNodeIcon::cellSize, targets_.size(), [this](int index) {
        const auto icon = make<Vey_BagEquipIcon>(targets_[static_cast<size_t>(index)]);
        icon->setTag(index);
        icon->checkIsSelct(targetIndex_);
        return icon;
    });
    targetList_.setScroll(0);
}

// Replaces the whole offer, so costs picked for the previous target are dropped. An index past the
// end, as with an empty list, gives target 0, which stands for none.
void Vey_LayerExchangeEquipMain::selectTarget(size_t index) {
    const uint16_t* target = elementAt(targets_, index);
    targetIndex_ = index;
    offer_ = {.target = target ? *target : uint16_t{0}};
    dirty();
}

void Vey_LayerExchangeEquipMain::updataContentOffset() {
    constexpr float seconds = 0.5f;
    // Brings the middle of the chosen cell to the middle of the strip. With cells 100 wide and a
    // strip of 500, index 4 has its middle at 450 and scrolls to 200.
    const float middle = (static_cast<float>(targetIndex_) + 0.5f) * Vey_BagNodeIcon::cellSize.width;
    targetList_.setScroll(middle - strip_->getContentSize().width / 2, seconds);
}

void Vey_LayerExchangeEquipMain::onResetWnd() {
    picture_->removeAllChildren();
    if (offer_.target != 0) addCentered(*picture_, make<Vey_OrderNodeEquipPerfectEnhance>(offer_.target));
    // Pieces that can no longer be used leave the offer before the slots are drawn, so that the
    // nodes match what exchange would send.
    offer_.dropUnusable();
    for (size_t slot = 0; Node * holder : costNodes_) {
        holder->removeAllChildren();
        const uint64_t uid = offer_.slots[slot++];
        if (const ItemData* piece = uid != 0 ? ItemManager::getInstance()->getItemDataByUID(uid) : nullptr)
            addCentered(*holder, make<Vey_BagEquipIcon>(*piece, Vey_BagNodeIcon::Use::plain));
    }
}

// The offer

// In place, so that this window does not take the list's selections for its own.
void Vey_LayerExchangeEquipMain::OnAddClick(size_t slot) {
    // The picker's answer is a bare uid, so the slot has to be remembered here for selectCostItem.
    slotBeingFilled_ = slot;
    // The costs chosen so far go along with the target, so the picker knows both.
    const GeneralPick pick{
        .type = GeneralType::exchangeCost, .typeId = offer_.target, .uids = offer_.costs()};
    pushLayer(make<Vey_LayerGeneralItemList>(pick), Push::inPlace);
}

void Vey_LayerExchangeEquipMain::OnAutoAddClick() {
    if (!offer_.fill(exchangeTiers[tier_])) Zan_Message::showMessage("没有多余的装备");
    dirty();
}

// An empty warning means that nothing needs confirming and the request goes out at once; otherwise
// it waits for the player's consent.
void Vey_LayerExchangeEquipMain::OnExchangeClick() {
    const std::string_view warning = offer_.warning();
    if (warning.empty()) return exchange();
    Zan_Message::showConfirm({.title = "消耗提示",
                              .text = std::string(warning),
                              .ok = "继续",
                              .cancel = "取消",
                              .onOk = guarded(this, [this] { exchange(); }),
                              .onCancel = [] { logInfo("canceled."); }});
}

void Vey_LayerExchangeEquipMain::exchange() {
    // Checked again because the player's pieces may have changed while the confirmation was open.
    offer_.dropUnusable();
    dirty();
    ItemManager::getInstance()->cs_item_x_get(offer_.target, offer_.costs());
}

void Vey_LayerExchangeEquipMain::sc_item_x_get(const ItemXGetResult& reply) {
    // A refused exchange leaves the offer as it was, so the player can change it or try again.
    if (reply.result != itemResultOk) return;
    offer_.slots = {};
    // The layer blocks touches while the animation plays. Looking it up by tag first keeps a
    // second reply from adding another, since the handler removes one.
    if (!getChildByTag(shieldTag)) addChild(NSGameHelper::createDisableTouchLayer(), 1, shieldTag);
    timelines()->setOnComplete(guarded(this, [this] {
        // Cleared so that a later timeline's end does not report this exchange again.
        timelines()->setOnComplete({});
        removeChildByTag(shieldTag);
        Zan_Message::showMessage("兑换成功");
        dirty();
    }));
    timelines()->play("entry");
}
