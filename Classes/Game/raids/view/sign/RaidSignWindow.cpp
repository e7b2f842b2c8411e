/*
 * Drives the sign-up window that the raids share. The constructor subscribes to the server's
 * replies, the buttons send requests through the RaidManager of this raid, and each redraw reads
 * that manager's flags, so the window keeps no queue state of its own. The constructor loads no
 * layout: a derived window loads it and then calls finishBuilding, which needs the bound nodes.
 * Derived windows change the flow through readyToSign, goSign, onSignReply and onLeftQueue.
 */
#include "Game/raids/view/sign/RaidSignWindow.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/raids/data/MatchMessages.h"
#include "Game/raids/data/RaidManager.h"
#include "Game/raids/view/RaidScreens.h"
#include "Game/raids/view/map/RaidMapWindow.h"
#include "Game/raids/view/plane/Vey_LayerPlaneUpdate.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"

namespace {

constexpr std::string_view joinCaption = "20000432", leaveCaption = "20000431";

void hideTheTown() {
    setCommandBarVisible(false);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
}

}  // namespace

RaidSignWindow::RaidSignWindow(RaidKind kind) : kind_(kind), screens_(raidScreens(kind)) {
    raid().setIsEnd(false);
    hideTheTown();
    const RaidDescription& description = raid().description();
    // The lambda calls the virtual onSignReply when a reply comes, long after construction, so a
    // derived window's override is the one that runs.
    listen<RaidSignResult>(description.sign.reply,
                           [this](const RaidSignResult& reply) { onSignReply(reply); });
    listen<RaidResult>(description.unrequest.reply,
                       [this](const RaidResult& reply) { onUnrequestReply(reply.result); });
    onArrival({description.buy.reply, description.battleTimesPush}, [this] { showBattles(); });
    onArrival({description.warBaseInfo.reply}, [this] {
        Zan_Message::removeALLMessage();
        removeChildByTag(rewardTag);
    });
    // The messages' contents are not read here: entering, leaving or closing a room ends in the
    // same redraw from the manager's flags.
    onArrival({MatchRoomInit::id, MatchRoomExitReply::id, MatchRoomClose::id}, [this] { showStage(); });
}

RaidManager& RaidSignWindow::raid() const {
    return RaidManager::of(kind_);
}

void RaidSignWindow::bind(LayoutBinder& layout) {
    layout.member("m_pCount", count_);
    layout.member("m_pNodeUpdate", planeHolder_);
    layout.member("m_pNodePartyButton", partyHolder_);
    layout.member("m_pNodeBefore", before_);
    layout.member("m_pNodeMatch", matching_);
    layout.member("m_pNodeReady", inRoom_);
    layout.member("m_pButton", button_);
    layout.button("onJoinClick", &RaidSignWindow::onJoinClick);
    layout.button("onAddClick", &RaidSignWindow::onAddClick);
    layout.button("onRuleClicked", [this] { showFunctionRule(screens_.ruleType); });
    // Closing goes through the airport's entry, as if the player had clicked it; when the function
    // is not found, the click does nothing.
    layout.button("onCloseClick", [] {
        if (auto* airport = Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::airport))
            airport->onEntryClicked(nullptr);
    });
}

void RaidSignWindow::finishBuilding() {
    addCentered(*planeHolder_, make<Vey_LayerPlaneUpdate>());
    showBattles();
    showStage();
    addPartyEntrance(*this, partyHolder_.get());
}

void RaidSignWindow::onEnter() {
    Zan_LayerWindow::onEnter();
    hideTheTown();
    // The party's window gives the town back its bar when it closes.
    engine::observe(this, "groupClose", [] { hideTheTown(); });
}

void RaidSignWindow::onExit() {
    engine::stopObserving(this, "groupClose");
    Zan_LayerWindow::onExit();
}

void RaidSignWindow::onResetWnd() {
    showBattles();
}

void RaidSignWindow::showBattles() {
    count_->setText(shown::count(raid().getCanBattleTime()));
}

// The room counts only while the player is signed up. With getIsSign false and getIsInReady still
// true, inRoom is false, so the view before the match and the join caption appear. Signed up but
// not in a room, the same button offers to leave.
void RaidSignWindow::showStage() {
    const bool signedUp = raid().getIsSign();
    const bool inRoom = signedUp && raid().getIsInReady();
    before_->setVisible(!inRoom);
    matching_->setVisible(signedUp && !inRoom);
    inRoom_->setVisible(inRoom);
    button_->setVisible(!inRoom);
    if (!inRoom) {
        NSGameHelper::setControlButtonTitleAllState(button_, getText(signedUp ? leaveCaption : joinCaption));
    }
}

// The panel is found as the holder's first child, which finishBuilding put there; nothing else may
// be added to the holder before it. Null when the holder is empty.
Vey_LayerPlaneUpdate* RaidSignWindow::planePanel() const {
    const auto& children = planeHolder_->getChildren();
    return children.empty() ? nullptr : dynamic_cast<Vey_LayerPlaneUpdate*>(children.front().get());
}

// Leaving is tested first, so a player with no battles left can still quit the queue. Only a
// player outside it is sent on to the purchase at zero battles.
void RaidSignWindow::onJoinClick() {
    if (raid().getIsSign()) return raid().leaveQueue();
    if (raid().getCanBattleTime() <= 0) return onAddClick();
    if (readyToSign()) goSign();
}

// Signing up starts with the aircraft panel, which sends the chosen aircraft. Without a panel no
// request goes out.
void RaidSignWindow::goSign() {
    if (Vey_LayerPlaneUpdate* panel = planePanel()) panel->toSendSelectPlane();
}

void RaidSignWindow::onSignReply(const RaidSignResult& reply) {
    matching_->setVisible(false);
    // Only the codes listed in joinedToasts count as joined. Any other code leaves the sign flag
    // as it was, and the redraw below then shows that flag's state.
    if (findBy(screens_.joinedToasts, &ResultText::code, reply.result)) {
        raid().setIsSign(true);
        Zan_Message::showResult(screens_.joinedToasts, reply.result);
    }
    if (raid().getIsSign()) removeChildByTag(rewardTag);
    showStage();
    showBattles();
}

// Codes other than these three return before anything is redrawn. Code 1 redraws too, since the
// window may still show a queue that the server does not know, but it skips onLeftQueue.
void RaidSignWindow::onUnrequestReply(uint8_t result) {
    constexpr uint8_t left = 0, wasNotQueued = 1, cannotLeave = 2;
    if (result == cannotLeave) return Zan_Message::showMessage(getText("20000434"));
    if (result != left && result != wasNotQueued) return;
    showStage();
    // Not queued at all: the difficulty chosen stays as it is.
    if (result == wasNotQueued) return Zan_Message::showMessage(getText("20000433"));
    onLeftQueue();
}

void RaidSignWindow::onAddClick() {
    if (!raid().canBuyNext()) return Zan_Message::showMessage(getText("20000411"));
    offerPurchase();
}

// Gold and bound gold pay together. At a price of 50, holdings of 30 and 15 make 45 and lead to
// the recharge question, while 30 and 20 are enough. The confirming callback captures the raid's
// kind instead of this window, so it stays valid if the window goes first.
void RaidSignWindow::offerPurchase() {
    const int price = raid().getBuyNeedGold();
    const int left = raid().getBuyLeft();
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    // The sum is taken in 64 bits, so two large balances cannot overflow it.
    if (int64_t{role.getGold()} + role.getGoldBoune() < price) {
        return Zan_Message::showConfirm({.title = getText("10000098"),
                                         .text = format(getText("20000412"), price, left),
                                         .ok = getText("10000098"),
                                         .cancel = getText("10000099"),
                                         .onOk = Zan_RoleData::goCharge});
    }
    // A box under an empty ribbon looks broken; it is titled as the raids' other questions are.
    Zan_Message::showConfirm({.title = "提示",
                              .text = format(getText("20000413"), price, left),
                              .ok = getText("20000233"),
                              .cancel = getText("10000099"),
                              .onOk = [kind = kind_] { RaidManager::of(kind).goBuy(); }});
}
