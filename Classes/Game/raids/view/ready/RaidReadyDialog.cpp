/*
 * Shows a match room by reading its record from the match manager at each redraw and tick. The
 * ready and cancel buttons only send requests; what they change comes back through the room's
 * record or the exit message. A redraw seats the heads and settles the buttons, while the tick
 * runs the countdown and closes the dialog after the deadline. When the room breaks up, the
 * buttons go at once and the dialog follows after a short delay.
 */
#include "Game/raids/view/ready/RaidReadyDialog.h"

#include "Common/Lookup.h"
#include "Common/net/SocketClient.h"
#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/raids/data/RaidManager.h"
#include "Game/raids/data/ReadyRoom.h"
#include "Game/raids/data/Vey_MatchManager.h"
#include "Game/raids/view/RaidScreens.h"
#include "Game/raids/view/ready/Vey_GroupPrepareHeadNode.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/scene/NextFrame.h"

namespace {

// The tag finds a slot's head again, both to remove it and to tell whether the seat is free.
constexpr int headTag = 99, headZOrder = 10;
constexpr float closeDelay = 2;

uint32_t playerID() {
    return Zan_RoleData::getInstance()->getUID();
}

const MatchRoom& roomOf(RaidKind kind) {
    return Vey_MatchManager::getInstance()->room(kind);
}

}  // namespace

// The members are initialized in the header's order, and this relies on it: slots_ takes its size
// from screens_, and seats_ from slots_. Both need their size before the layout is loaded, because
// bind fills them by index.
RaidReadyDialog::RaidReadyDialog(RaidKind kind)
    : kind_(kind),
      screens_(raidScreens(kind)),
      slots_(static_cast<size_t>(screens_.readySlots)),
      seats_(slots_.size()) {
    // The tick counts down by the server clock's fraction of a second.
    engine::keepFramesComing(*this);
    addChild(NSGameHelper::createDisableTouchLayer());
    loadLayout(screens_.readyLayout);

    // The room's manager has read each of these before the dialog.
    onArrival({RaidManager::of(kind).description().warBaseInfo.reply}, [this] {
        // The reply alone does not mean that the war has begun, so the manager's state decides.
        if (RaidManager::of(kind_).getIsInWar()) removeFromParent();
    });
    // The player's own readiness comes with the redraw after the room's records change, whenever the
    // message came; a message heard here could have come before the dialog opened.
    listen<Partial<MatchRoomExitReply>>([this](const Partial<MatchRoomExitReply>& reply) {
        // A message with fewer than four bytes left is dropped, and so is one about another raid's
        // room.
        if (reply.bytes.remaining() < sizeof(uint32_t) || raidOfRoom(reply.roomID) != kind_) return;
        // Set before the buttons are hidden and kept until the close, so that a redraw during the
        // delay does not bring the ready button back.
        closing_ = true;
        showButtons(false);
        timers().once("close", closeDelay, [this] { onCloseClick(); });
    });
}

void RaidReadyDialog::bind(LayoutBinder& layout) {
    for (size_t slot = 0; slot < slots_.size(); ++slot)
        layout.member(format("m_pNode%d", slot), slots_[slot]);
    for (size_t slot = 0; slot < seats_.size(); ++slot)
        layout.member(format("m_pSeat%d", slot), seats_[slot]);
    // Without a title text the label stays unbound, so onResetWnd has to test the same condition
    // before it uses title_.
    if (!screens_.readyTitle.empty()) layout.member("m_pName", title_);
    layout.member("m_pTime", time_);
    layout.member("m_pReadyButton", ready_);
    layout.member("m_pCancelButton", cancel_);
    layout.button("onCloseClick", &RaidReadyDialog::onCloseClick);
    layout.button("OnReadyClick", &RaidReadyDialog::OnReadyClick);
    layout.button(screens_.readyCancelSelector, &RaidReadyDialog::OnCancelClick);
}

void RaidReadyDialog::onResetWnd() {
    if (!screens_.readyTitle.empty()) title_->setText(std::string(screens_.readyTitle));
    const std::vector<Vey_MatchGroupMemberData>& members = roomOf(kind_).members;
    // The heads follow their members' records themselves; they are seated again for another room only.
    std::vector<uint32_t> seated;
    for (const Vey_MatchGroupMemberData& member : members) seated.push_back(member.roleID);
    // The ids are compared in order, so members 7, 9 turning into 9, 7 are seated again, while a
    // mere change of status is not. The room id is compared too, since the same members can meet
    // in a new room.
    if (seated != seated_ || roomOf(kind_).roomID != seatedRoom_) {
        seated_ = std::move(seated);
        seatedRoom_ = roomOf(kind_).roomID;
        seatHeads(members);
    }
    // The player may be missing from the members; he then counts as not ready.
    const auto* self = findBy(members, &Vey_MatchGroupMemberData::roleID, playerID());
    if (closing_ || (self && self->status == MatchStatus::ready)) {
        showButtons(false);
    } else if (screens_.readyByCamp) {
        ready_->setVisible(true);
    }
}

void RaidReadyDialog::seatHeads(const std::vector<Vey_MatchGroupMemberData>& members) {
    for (Member<Node>& slot : slots_) slot->removeChildByTag(headTag);
    if (screens_.readyByCamp) logInfo("NUM:{}", members.size());
    const std::vector<std::optional<size_t>> placed =
        readySlots(members, playerID(), slots_.size(), screens_.readyByCamp);
    for (size_t index = 0; index < members.size(); ++index) {
        const std::optional<size_t> slot = placed[index];
        // A member for whom readySlots found no place gets no head.
        if (!slot) continue;
        auto head = make<Vey_GroupPrepareHeadNode>(members[index]);
        head->setTag(headTag);
        addCentered(*slots_[*slot], head);
        head->setZOrder(headZOrder);
    }
    // A room larger than its party shows its free seats as such, not as a blank.
    for (size_t slot = 0; slot < seats_.size(); ++slot) {
        // The slots are asked after the heads have been added, so this loop must stay behind the
        // seating. A mark that the layout lacks is null and is skipped.
        if (seats_[slot]) seats_[slot]->setVisible(!slots_[slot]->getChildByTag(headTag));
    }
}

void RaidReadyDialog::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    if (!time_) return;
    // With an end time of 1000 the dialog is still open at server time 1000, where the difference
    // is 0, and closes at 1001. The difference is taken in 64 bits, so it cannot overflow.
    const int32_t endTime = roomOf(kind_).endTime;
    // The room stays open through its last whole second, as the server holds it.
    if (int64_t{endTime} - serverTime() < 0) return removeFromParent();
    // The label uses the clock with its fraction, unlike the closing test above, which uses whole
    // seconds.
    const double left = endTime - SocketClient::getInstance()->getServerClock();
    const std::string shown = format("准备倒计时:  %d秒", readyCountdownShown(left));
    // The tick runs far more often than the shown second changes, so the label and the log are
    // touched only for a new text.
    if (time_->getText() != shown) {
        time_->setText(shown);
        logInfo("{}", shown);
    }
}

void RaidReadyDialog::showButtons(bool shown) {
    ready_->setVisible(shown);
    cancel_->setVisible(shown);
}

uint32_t RaidReadyDialog::roomID() const {
    return roomOf(kind_).roomID;
}

void RaidReadyDialog::onCloseClick() {
    removeFromParent();
}

void RaidReadyDialog::OnReadyClick() {
    // The buttons stay as they are here. They are hidden by the redraw that finds the player's
    // record ready.
    Vey_MatchManager::getInstance()->cs_match_room_ready(roomID());
}

void RaidReadyDialog::OnCancelClick() {
    // The dialog stays open after the request; the exit message for the room is what starts its
    // closing.
    Vey_MatchManager::getInstance()->cs_match_room_exit(roomID());
}
