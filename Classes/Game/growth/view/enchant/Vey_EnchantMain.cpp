/*
 * Runs the enchant window, where a piece of equipment is put in and an enchantment type is applied
 * to it for a price. onResetWnd redraws everything from itemUid_ and chosenType_: it settles the
 * type, asks previewEnchant for the next step and passes that preview to the description and the
 * costs. onStartEnchantClick sends the request, and sc_item_enchant takes the reply. keepsType_
 * tells the next redraw whether the chosen type survives or gives way to wearerType_.
 */
#include "Game/growth/view/enchant/Vey_EnchantMain.h"

#include "Game/growth/view/Vey_NodeEnchantConsume.h"
#include "Game/growth/view/enchant/Vey_LayerEnchantSelect.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"

Vey_EnchantMain::Vey_EnchantMain() {
    loadLayout("ccbfiles/gui_main_enchant.ccbi");
    // Types count from 1 and the array from 0, so the first holder gets type 1. The tag equals the
    // type, which is how showChosenType finds the icon again; tag and holder order must stay in
    // step.
    for (int type = 1; Node * holder : typeNodes_) {
        const auto icon = make<Vey_NodeEnchantIcon>(type, Vey_NodeEnchantIcon::Use::choice);
        icon->setTag(type++);
        addCentered(*holder, icon);
    }
    listen(&Vey_EnchantMain::sc_item_enchant);
}

// A rank that falls back changes the piece's badge, and the price counts what the bag holds now; the type on
// show stays chosen.
void Vey_EnchantMain::onStoresChanged() {
    keepsType_ = true;
    dirty();
}

void Vey_EnchantMain::bind(LayoutBinder& layout) {
    layout.members("m_pNode{}", typeNodes_, 0);
    layout.members("m_pNeedNode{}", needNodes_);
    layout.member("m_pPutNode", putNode_);
    layout.member("m_pPutTip", name_);
    layout.member("m_pNotEquipTip", emptyTip_);
    layout.member("m_pCurrentNode", currentNode_);
    layout.member("m_pCurrentSelectTypeTTF", typeName_);
    layout.member("m_pNotEnchantNode", firstNode_);
    layout.member("m_pNotEnchantTip", firstBonus_);
    layout.member("m_pEnchantedNode", enchantedNode_);
    layout.member("m_pBefore", before_);
    layout.member("m_pAfter", after_);
    layout.member("m_pNextLevelTip", nextLevelTip_);
    layout.member("m_pChangeNode", changeNode_);
    layout.member("m_pChangeTip", changedBonus_);
    layout.member("m_pNeedParentNode", costsNode_);
    layout.member("m_pEnchantAnimation", animation_);
    layout.button("onCloseClick", [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::home); });
    layout.button("onRuleClicked", [] { showFunctionRule(FunctionType::enchant); });
    layout.button("onPutClick", &Vey_EnchantMain::onPutClick);
    layout.button("onStartEnchantClick", &Vey_EnchantMain::onStartEnchantClick);
}

void Vey_EnchantMain::onEnter() {
    Zan_LayerWindow::onEnter();
    setCommandBarVisible(false);
    animation_->setVisible(false);
    engine::observe(this, Vey_NodeEnchantIcon::selectionChanged, [this](std::string_view type) {
        // The notification carries the type as text, so it is parsed back into a number.
        chosenType_ = static_cast<uint8_t>(parseValue<int>(type));
        if (keepsType_) dirty();
    });
}

void Vey_EnchantMain::onExit() {
    // Ends what onEnter began, so selections are heard only while the window is on stage.
    engine::stopObserving(this, Vey_NodeEnchantIcon::selectionChanged);
    Zan_LayerWindow::onExit();
}

const ItemData* Vey_EnchantMain::currentItem() const {
    // Looked up by uid at each use instead of keeping a pointer across changes to the bag. A uid
    // of 0 means that no piece is in.
    return itemUid_ != 0 ? ItemManager::getInstance()->getItemDataByUID(itemUid_) : nullptr;
}

// Drawing

void Vey_EnchantMain::onResetWnd() {
    putNode_->removeAllChildren();
    // Hidden up front, so the early return for an empty place leaves none of them on show.
    // updateDescription and showCosts bring back what the preview needs.
    for (Node* part : {firstNode_.get(), enchantedNode_.get(), costsNode_.get()}) part->setVisible(false);
    const ItemData* item = currentItem();
    emptyTip_->setVisible(!item);
    currentNode_->setVisible(item != nullptr);
    name_->setText(item ? ItemManager::getInstance()->realName(itemUid_, true) : "");
    if (!item) return;

    // The frame stays: the enchantment's glow lies on it.
    addCentered(*putNode_, make<Vey_BagEquipIcon>(*item, Vey_BagNodeIcon::Use::plain,
                                                  Vey_BagEquipIcon::WornMark::hidden));
    NSGameHelper::setQualityColor(name_, item->getTemplateStar());
    // The flag serves one redraw. After an enchantment it is true, so chosenType_ stays and the
    // flag is cleared; the next redraw without it goes back to wearerType_.
    if (!std::exchange(keepsType_, false)) chosenType_ = wearerType_;
    showChosenType();
    // Depends on the type settled above, so it cannot move up.
    const EnchantPreview preview = previewEnchant(*item, chosenType_);
    updateDescription(preview);
    showCosts(preview);
}

void Vey_EnchantMain::showChosenType() {
    // Each icon gets the chosen type and not a yes or no, so the marks of all icons are refreshed
    // together.
    for (int type = 1; Node * holder : typeNodes_)
        holder->getChildByTag<Vey_NodeEnchantIcon>(type++)->checkIsSelct(chosenType_);
    typeName_->setText(Vey_EnchantManage::convertEnchantTypeToChinese(chosenType_));
    typeName_->setColor(Vey_EnchantManage::getEnchantTypeColor(chosenType_));
}

void Vey_EnchantMain::updateDescription(const EnchantPreview& preview) {
    using enum EnchantPreview::Step;
    // A first enchantment shows only its own node. Raising shows the present bonus with the next
    // one and the tip, and changing adds changeNode_. A step that is none of these leaves just the
    // present bonus.
    firstNode_->setVisible(preview.step == first);
    enchantedNode_->setVisible(preview.step != first);
    changeNode_->setVisible(preview.step == change);
    nextLevelTip_->setVisible(preview.step == raise);
    after_->setVisible(preview.step == raise);
    before_->setText(preview.before);
    // All three labels take the same text, since visibility alone decides which of them is seen.
    for (Label* label : {firstBonus_.get(), after_.get(), changedBonus_.get()}) label->setText(preview.after);
}

void Vey_EnchantMain::showCosts(const EnchantPreview& preview) {
    using Amount = Vey_NodeEnchantConsume::Cost;
    for (Node* holder : needNodes_) holder->removeAllChildren();
    costsNode_->setVisible(!preview.isAtTop());
    // Costs fill the holders from the first on. With fewer costs than holders the rest stay empty,
    // and there must never be more costs than needNodes_ has places.
    for (size_t place = 0; const EnchantPreview::Cost& cost : preview.costs) {
        addCentered(*needNodes_[place++],
                    make<Vey_NodeEnchantConsume>(cost.itemID, preview.nextLevel,
                                                 cost.isStone ? Amount::stones : Amount::material));
    }
}

// Enchanting

void Vey_EnchantMain::onPutClick() {
    const ItemData* item = currentItem();
    // Lets the next redraw start from the wearer's type instead of the one chosen for the previous
    // piece.
    keepsType_ = false;
    // Zeros tell the list that no piece is in yet.
    pushLayer(make<Vey_LayerEnchantSelect>(item ? item->itemGerID : 0, item ? item->itemUID : 0),
              Push::onTop);
}

void Vey_EnchantMain::onStartEnchantClick() {
    const ItemData* item = currentItem();
    if (!item) return Zan_Message::showMessage("请您放入需要进行附魔的装备!");
    ItemManager::getInstance()->cs_item_enchant(chosenType_, item->itemGerID, item->itemUID);
}

void Vey_EnchantMain::sc_item_enchant(const ItemEnchantResult& reply) {
    // Messages are cleared before the result is tested, so they go after a refusal too.
    Zan_Message::removeALLMessage();
    if (reply.result != itemResultOk) return;
    animation_->setVisible(true);
    timelines()->play("enchant");
    // Set before the redraw, so that the player can enchant again with the same type.
    keepsType_ = true;
    dirty();
}
