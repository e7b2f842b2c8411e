/*
 * Draws one tool slot and reacts to its tap, in two modes decided by isHammer(). A hammer tap
 * stores the choice in the shared Vey_GoldenEggInterface and sends hammerChanged, on which the
 * hammer slots update their in-use marks; any other tool is handed to pushUseItem() and redraws
 * itself. init() saves the layout's colours and button frames, and onResetWnd() builds each redraw
 * from them and from the current item count.
 */
#include "Game/shop/view/egg/Vey_NodeGoldenEggTool.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/player/data/ShopMessages.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"

namespace {

constexpr Color emptyColor{155, 158, 162};

Vey_GoldenEggInterface& egg() {
    return *Vey_GoldenEggInterface::getInstance();
}

bool canUseTools() {
    // An unknown status still allows a tap; exchanging and closed don't.
    return egg().getStatus() == GoldenEggStatus::smashing || egg().getStatus() == GoldenEggStatus::unknown;
}

engine::SpriteFrame* frameOf(Node* image) {
    auto* sprite = dynamic_cast<Sprite*>(image);
    // Null for an image that isn't a sprite, which showFrame() later ignores.
    return sprite ? sprite->getFrame() : nullptr;
}

void showFrame(Node* image, const Ref<engine::SpriteFrame>& frame) {
    if (auto* sprite = dynamic_cast<Sprite*>(image); sprite && frame) sprite->setFrame(frame);
}

}  // namespace

Vey_NodeGoldenEggTool::Vey_NodeGoldenEggTool(uint32_t itemId) : itemId_(itemId) {
    loadLayout("ccbfiles/obj_event_eggsunit.ccbi");
    redrawOn({ShopBuyResult::id, GoldenEggSmashResult::id, GoldenEggRoleInfoReply::id});
}

void Vey_NodeGoldenEggTool::bind(LayoutBinder& layout) {
    layout.member("m_pNodeUse", useNode_);
    layout.member("Icon", icon_);
    layout.member("Frame", frame_);
    layout.member("m_pName", name_);
    layout.member("m_pNodeToolUse", inUse_);
    layout.member("m_pMenuItem", menuItem_);
    layout.member("m_pNodeTool", toolNode_);
    layout.member("m_pNature1", nature1_);
    layout.member("m_pNature2", nature2_);
    layout.member("m_pUseIcon1", useIcon1_);
    layout.member("m_pUseIcon2", useIcon2_);
    layout.member("m_pItemNum", itemNum_);
    layout.button("onClick", &Vey_NodeGoldenEggTool::onClick);
}

void Vey_NodeGoldenEggTool::init() {
    // These are read before the first redraw overwrites them; onResetWnd() could not bring back
    // the normal colours otherwise.
    nature1Color_ = nature1_->getColor();
    nature2Color_ = nature2_->getColor();
    itemNumColor_ = itemNum_->getColor();
    nameColor_ = name_->getColor();
    // Both frames are kept because a redraw puts the same one on both images, which loses the
    // other.
    normalFrame_ = frameOf(menuItem_->getNormalImage());
    selectedFrame_ = frameOf(menuItem_->getSelectedImage());
    nature1_->setVisible(false);
    nature2_->setVisible(false);
}

bool Vey_NodeGoldenEggTool::isHammer() const {
    return itemId_ == EggTool::silverHammer || itemId_ == EggTool::goldenHammer;
}

void Vey_NodeGoldenEggTool::onResetWnd() {
    const auto typeId = static_cast<uint16_t>(itemId_);
    const uint32_t count = ItemManager::getInstance()->getItemEntityCount(typeId);
    NSGameHelper::setItemIconDetailByTid(typeId, 0, {icon_, nullptr, frame_});
    if (const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(typeId)) {
        name_->setText(format("%s*%s", item->name, shown::count(count)));
        // A tool in stock takes its star's colour, one that has run out the layout's.
        if (count > 0)
            NSGameHelper::setColorByStar(name_, item->itemStar);
        else
            name_->setColor(nameColor_);
    }
    nature1_->setColor(count == 0 ? emptyColor : nature1Color_);
    nature2_->setColor(count == 0 ? emptyColor : nature2Color_);
    itemNum_->setColor(count == 0 ? emptyColor : itemNumColor_);
    useNode_->setVisible(!isHammer());
    toolNode_->setVisible(isHammer());
    // A hammer needs only its mark; the button frames and the count below belong to the other
    // tools.
    if (isHammer()) return setUseNodeVisible();
    menuItem_->setEnabled(true);
    // The selected frame serves as the in-use look, so pressed and unpressed images show the same.
    const Ref<engine::SpriteFrame>& look = egg().isUsed(itemId_) ? selectedFrame_ : normalFrame_;
    showFrame(menuItem_->getNormalImage(), look);
    showFrame(menuItem_->getSelectedImage(), look);
    const bool first = itemId_ == EggTool::potion;
    nature1_->setVisible(first);
    useIcon1_->setVisible(first);
    nature2_->setVisible(!first);
    useIcon2_->setVisible(!first);
    itemNum_->setText(std::string("*") + shown::count(count));
}

void Vey_NodeGoldenEggTool::setUseNodeVisible() {
    inUse_->setVisible(egg().getItemTypeID() == itemId_);
}

void Vey_NodeGoldenEggTool::onEnter() {
    Zan_LayerWindow::onEnter();
    // Only the two hammers share a choice, so only they listen.
    if (isHammer()) engine::observe(this, hammerChanged, [this] { setUseNodeVisible(); });
}

void Vey_NodeGoldenEggTool::onExit() {
    engine::stopObserving(this, hammerChanged);
    Zan_LayerWindow::onExit();
}

void Vey_NodeGoldenEggTool::onClick() {
    if (!canUseTools()) return;
    const auto typeId = static_cast<uint16_t>(itemId_);
    const uint32_t count = ItemManager::getInstance()->getItemEntityCount(typeId);
    // useNode_ shows only on tools other than hammers, so a hammer can be chosen with none in
    // stock; the egg refuses it at the smash.
    if (useNode_->isVisible() && count == 0)
        return Zan_Message::showMessage(
            format("您的%s数量不足", ItemManager::getInstance()->realNameByTypeID(typeId)));
    if (itemId_ == 0) return;
    if (isHammer()) {
        if (egg().getItemTypeID() != itemId_) egg().setItemTypeID(itemId_);
        // Sent even when the same hammer is tapped again.
        return engine::notify(hammerChanged);
    }
    if (count > 0) {
        egg().pushUseItem(itemId_);
        // Redraws after pushUseItem() so that isUsed() is read afresh.
        dirty();
    }
}
