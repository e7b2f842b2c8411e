/*
 * Draws one gift money round and collects its reward. The row stores only the round's id and
 * fetches the record from the manager at each redraw. A press on the button starts listening for
 * the result, shows a wait box and sends the id; the reply ends both the listening and the wait
 * before it shows the rewards.
 */
#include "Game/events/view/giftMoney/Zan_GiftMoneyActivityUint.h"

#include "Game/events/data/Zan_GiftMoneyManager.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/data/Zan_RewardData.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Zan_GiftMoneyActivityUint::Zan_GiftMoneyActivityUint() {
    loadLayout("ccbfiles/obj_event_unit_6.ccbi");
}

void Zan_GiftMoneyActivityUint::bind(LayoutBinder& layout) {
    layout.member("size", size_);
    layout.member("status", status_);
    layout.member("get_gift_btn", collect_);
    layout.member("activity_name", name_);
    layout.members("item{}", lines_);
    layout.members("m_pIcon{}", icons_);
    layout.members("name{}", lineNames_);
    layout.button("onClickCollect", &Zan_GiftMoneyActivityUint::onGetRewardClicked);
}

// Redraws at once instead of waiting for a later pass, so the row is up to date when this returns.
void Zan_GiftMoneyActivityUint::setActivityID(uint8_t rebateID) {
    rebateID_ = rebateID;
    dirty();
    redrawIfDirty();
}

Size Zan_GiftMoneyActivityUint::getSize() const {
    return size_->getContentSize();
}

void Zan_GiftMoneyActivityUint::onResetWnd() {
    const Zan_DataRebateItem* item =
        Zan_GiftMoneyManager::getInstance()->getRebateItemByActivityID(rebateID_);
    if (!item) return;
    setStatus(item->status);
    name_->setText(item->name);
    for (int index = 0; index < lineCount; ++index) {
        if (const Zan_DataRebateInfo* line = item->getRebateInfoByIndex(index)) {
            setRebateInfoByIndex(*line, index);
        } else {
            // A round with fewer lines than the layout has hides the rest.
            lines_[index]->setVisible(false);
        }
    }
}

void Zan_GiftMoneyActivityUint::setStatus(Zan_DataRebateItem::Status status) {
    status_->setText(rebateStatusText(status));
    collect_->setEnabled(status == Zan_DataRebateItem::Status::collectable);
}

void Zan_GiftMoneyActivityUint::setRebateInfoByIndex(const Zan_DataRebateInfo& line, int index) {
    if (index < 0 || index >= lineCount) return;
    // A ratio of 0 marks an unused line, which is hidden and left otherwise untouched.
    lines_[index]->setVisible(line.ratio != 0);
    if (line.ratio == 0) return;
    if (const auto text = line.getText()) lineNames_[index]->setText(*text);
    const ItemTemplete* currency = ItemManager::getInstance()->getItemTempleteByID(line.getIconTemplate());
    const auto frame = currency ? NSGameHelper::createSpriteFrame(currency->icon) : nullptr;
    // Leaves before the holder is emptied, so an unknown item or a missing picture keeps the icon
    // already there.
    if (!frame) return;
    Node& holder = *icons_[index];
    holder.removeAllChildren();
    const auto icon = make<Sprite>(frame);
    // Fits the icon to the holder's width: 120 wide in a holder of 60 gives a scale of 0.5. The
    // lower bound of 1 avoids dividing by zero for an empty picture.
    icon->setScale(holder.getContentSize().width / std::max(1.f, icon->getContentSize().width));
    addCentered(holder, icon);
}

// Only the row that asked reads the reply.
void Zan_GiftMoneyActivityUint::onGetRewardClicked() {
    listen(&Zan_GiftMoneyActivityUint::sc_activity_rebate_get_reward);
    Zan_Message::showWait();
    Zan_GiftMoneyManager::getInstance()->cs_activity_rebate_get_reward(rebateID_);
}

void Zan_GiftMoneyActivityUint::sc_activity_rebate_get_reward(const ActivityRebateRewardResult& reply) {
    // Runs before the result is checked, so a failed claim also removes the wait box. The button
    // then stays enabled for another try.
    Zan_Message::removeALLMessage();
    stopListening(ActivityRebateRewardResult::id);
    if (reply.result != 1) return Zan_Message::showMessage("领取失败");
    collect_->setEnabled(false);
    RewardValues rewards;
    // Each pass hands in the list so far and takes back the extended one, so all rewards end up in
    // a single window.
    for (const Zan_DataRebateReward& reward : reply.rewards)
        rewards = reward.getRewardTemplateValueArray(rewards);
    if (!rewards.empty()) Zan_RewardData::pushRewardLayer(*make<Zan_LayerRewardMore>(rewards));
}
