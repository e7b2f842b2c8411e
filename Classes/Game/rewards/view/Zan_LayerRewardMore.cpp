/*
 * Shows a grid of rewards over one commit button, and adapts that window to plain rewards, tasks
 * and resolving. The constructor sets a default title and an enabled button, and the factories
 * then change what their case needs. Committing runs the stored callback, if there is one, and
 * closes the window. The resolving form swaps the normal panel for one with a price, and remembers
 * the rewards on show so that they are not counted as means to pay that price.
 */
#include "Game/rewards/view/Zan_LayerRewardMore.h"

#include "Common/Lookup.h"
#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/Button.h"

namespace {

// Just the first entry of the preview is used as the price. Callers check for null and then show
// no price and send nothing.
const RewardTempleteValue* resolveAgainCost() {
    return elementAt(ItemManager::getInstance()->getDecomposeAgainPreview(), 0);
}

}  // namespace

Zan_LayerRewardMore::Zan_LayerRewardMore(const RankedRewards& rewards) {
    loadLayout(RewardGrid::layoutFile);
    grid_.show(rewards);
    setTitle(getText("10000159"));
    setButtonName(getText("10000088"), true);
}

Ref<Zan_LayerRewardMore> Zan_LayerRewardMore::createResolveBox(const RewardValues& rewards) {
    const auto box = make<Zan_LayerRewardMore>(rewards);
    box->offerResolveAgain(rewards);
    return box;
}

Ref<Zan_LayerRewardMore> Zan_LayerRewardMore::createTaskBox(const RewardValues& rewards, TaskState state,
                                                            std::function<void()> claim) {
    const auto box = createRewardBox(rewards, getText("10000160"));
    box->setClostButtonVisible(true);
    // The claim callback is kept in the claimable case alone. In the other two the button is
    // disabled and the callback is dropped.
    switch (state) {
        case TaskState::notDone: box->setButtonName(getText("10000158"), false); break;
        case TaskState::claimed: box->setButtonName(getText("10000157"), false); break;
        case TaskState::claimable:
            box->setButtonName(getText("10000158"), true);
            box->onCommit_ = std::move(claim);
            break;
    }
    return box;
}

Ref<Zan_LayerRewardMore> Zan_LayerRewardMore::createRewardBox(const RewardValues& rewards,
                                                              std::string_view title) {
    const auto box = make<Zan_LayerRewardMore>(rewards);
    box->title_->setText(title);
    return box;
}

void Zan_LayerRewardMore::bind(LayoutBinder& layout) {
    grid_.bind(layout);
    layout.member("title", title_);
    layout.member("needlabel", needed_);
    layout.member("m_pNodeBtn", commit_);
    layout.member("NormalNode", normalPanel_);
    layout.member("ResolveNode", resolvePanel_);
    layout.member("m_pBoxCloseNode", closeButton_);
    layout.button("onCommitClicked", &Zan_LayerRewardMore::onCommitClicked);
    layout.button("onResolveAgainClicked", &Zan_LayerRewardMore::onResolveAgainClicked);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

void Zan_LayerRewardMore::setTitle(std::string_view text, int style) {
    if (!text.empty()) title_->setText(text);
    if (style != plainTitle) NSGameHelper::setColorByStar(title_, style);
}

void Zan_LayerRewardMore::setButtonName(std::string_view caption, bool enabled) {
    commit_->setTitle(std::string(caption));
    commit_->setEnabled(enabled);
    // This works one way: enabling the button later does not hide the close button again.
    if (!enabled) setClostButtonVisible(true);
}

void Zan_LayerRewardMore::setClostButtonVisible(bool visible) {
    closeButton_->setVisible(visible);
}

void Zan_LayerRewardMore::onCommitClicked() {
    completeOpenTutorialStep();
    logInfo("onCommitClicked");
    // The callback runs while the window is still open; closing comes after it.
    if (onCommit_) onCommit_();
    popLayer(resolvesAgain_ ? Reset::yes : Reset::no);
}

bool Zan_LayerRewardMore::onBackKey() {
    // False leaves the key unhandled here. When resolving again is on offer, the key takes the
    // same path as the confirm button, so the layer below gets Reset::yes too.
    if (!resolvesAgain_) return false;
    onCommitClicked();
    return true;
}

// Resolving again

void Zan_LayerRewardMore::offerResolveAgain(const RewardValues& rewards) {
    resolvesAgain_ = true;
    provisional_ = rewards;
    normalPanel_->setVisible(false);
    resolvePanel_->setVisible(true);
    // Once a purchase is answered, the whole stock counts towards the price, and dirty() has the
    // label coloured anew.
    onArrival({shopPurchaseReplyId()}, [this] {
        provisional_.clear();
        dirty();
    });
}

void Zan_LayerRewardMore::onResetWnd() {
    const RewardTempleteValue* cost = resolvesAgain_ ? resolveAgainCost() : nullptr;
    if (!cost) return;
    needed_->setText(shown::count(cost->number));
    needed_->setColor(canPay(*cost) ? colors::white : colors::red);
}

// Subtracts the rewards on show from the stock before comparing. With 12 owned, 5 of them from
// this result, and a price of 10, 7 are left and the answer is no. The sum is signed and 64 bits
// wide, so it may drop below zero without wrapping.
bool Zan_LayerRewardMore::canPay(const RewardTempleteValue& cost) const {
    int64_t owned = ItemManager::getInstance()->getItemEntityCount(cost.valueID);
    for (const RewardTempleteValue& reward : provisional_) {
        if (reward.valueID == cost.valueID) owned -= reward.number;
    }
    return owned >= cost.number;
}

void Zan_LayerRewardMore::onResolveAgainClicked() {
    logInfo("onResolveAgainClicked");
    const RewardTempleteValue* cost = resolveAgainCost();
    if (!cost) return;
    // The stock is checked again at the tap, whatever colour the price has. With too few goods the
    // window stays open, so that it can still take the purchase reply.
    if (!canPay(*cost)) return offerResolveGoods();
    Zan_Message::showWait();
    ItemManager::getInstance()->cs_item_decompose_again();
    popLayer(Reset::no);
}
