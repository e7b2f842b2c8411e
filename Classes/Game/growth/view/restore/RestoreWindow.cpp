/*
 * Holds the shared course of a down-rank window: show the subject and its cost, then play the
 * effect and hand over the refund. celebrate() stores the refund and locks the window, and
 * onAnimationFinished() shows the refund, unlocks and redraws. If the window leaves before that,
 * onExit() passes the refund to the main scene. Either way the refund is moved out as it is shown,
 * so it appears once.
 */
#include "Game/growth/view/restore/RestoreWindow.h"

#include "Game/player/data/showRewards.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/rewards/view/RewardIcons.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"

// The layout is left to the derived constructor: a virtual bind() called from here would reach
// only this class's version.
RestoreWindow::RestoreWindow(uint64_t uid) : uid_(uid) {
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

void RestoreWindow::bind(LayoutBinder& layout) {
    stars_.bind(layout, "m_pStar{}");
    layout.member("m_pNodeAni", effect_);
    layout.member("m_pTextCostName", costCaption_);
    layout.member("m_pNodeCommit", commitPart_);
    layout.member("m_pButtonCommit", commit_);
    layout.member("m_pReward", cost_);
    layout.button("onCommitClicked", &RestoreWindow::onCommitClicked);
    layout.button("onCloseClick", [this] {
        // A tap on close is ignored while the effect plays.
        if (canClose_) replaceLayer(makeRankUpWindow(), BackStack::keep);
    });
}

void RestoreWindow::setUid(uint64_t uid) {
    uid_ = uid;
    dirty();
}

void RestoreWindow::onExit() {
    // The refund shows over whatever window comes next, once that is in place.
    if (MainSceneLayer* mainScene = MainSceneLayer::running(); mainScene && !refund_.empty())
        mainScene->timers().once("refund", 0, [refund = std::exchange(refund_, {})] { showRewards(refund); });
    Zan_LayerWindow::onExit();
}

void RestoreWindow::showMissing(std::string_view text) {
    source_.clear();
    result_.clear();
    showSubject(nullptr, 0, 0, 0);
    // Has to follow showSubject(), which for rank 0 writes its own line about the lowest rank;
    // this text replaces it.
    refuse(text);
}

void RestoreWindow::showSubject(const Ref<Node>& picture, int star, int rank, int costItem) {
    setStars(star);
    picture_->removeAllChildren();
    addCentered(*picture_, picture);
    cost_->removeAllChildren();
    // At rank 0 there is nothing to go down to, so the button's part is hidden, the cost stays
    // empty and the caption gives the reason in red.
    commitPart_->setVisible(rank > 0);
    if (rank == 0) return refuse("已经退化到最小品阶，无法继续退化");
    addCentered(*cost_, make<Vey_NodeRewardItem>(static_cast<uint16_t>(costItem), 0));
}

void RestoreWindow::refuse(std::string_view reason) {
    costCaption_->setText(reason);
    costCaption_->setColor(colors::red);
}

void RestoreWindow::celebrate(RewardValues refund) {
    refund_ = std::move(refund);
    canClose_ = false;
    // Until the redraw, a tap would undo a rank that is not on show.
    commit_->setEnabled(false);
    effect_->setVisible(true);
    timelines()->setOnComplete(guarded(this, &RestoreWindow::onAnimationFinished));
    timelines()->play("restore");
}

void RestoreWindow::onAnimationFinished() {
    // An empty refund opens no window.
    if (!refund_.empty()) pushLayer(make<Zan_LayerRewardMore>(std::exchange(refund_, {})), Push::onTop);
    timelines()->setOnComplete({});
    canClose_ = true;
    commit_->setEnabled(true);
    // The redraw comes last and brings up the new rank, with closing and committing already
    // allowed again.
    dirty();
}
