/*
 * Draws one chat line as a row whose bubble is sized to its text. The constructor picks the layout
 * by who spoke, and once the layout's nodes are bound, showLine() writes the sender and the
 * message into them. The row keeps its own copy of the line, which the tap on the head uses later.
 * That tap needs a chat list window among the row's ancestors and does nothing without one.
 */
#include "Game/social/view/chat/Zan_NodeChatInformation.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/social/data/ChatTimeStamp.h"
#include "Game/social/view/chat/Zan_LayerChatList.h"
#include "Game/social/view/openChatBoard.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/Sprite.h"

namespace {

/// Room between the bubble's rim and the text.
constexpr float bubblePadding = 14;

}  // namespace

Zan_NodeChatInformation::Zan_NodeChatInformation(std::optional<Zan_ChatData> line, bool vipKnown)
    : line_(std::move(line)), vipKnown_(vipKnown) {
    // Reads line_ and not the parameter, which has been moved from. isOwn() is false without a
    // line, so the second test is what gives the measuring row the player's own layout.
    loadLayout(isOwn() || !line_ ? "ccbfiles/obj_chat_unit2.ccbi" : "ccbfiles/obj_chat_unit1.ccbi");
    if (line_) showLine(*line_);
}

void Zan_NodeChatInformation::bind(LayoutBinder& layout) {
    layout.member("size", size_);
    layout.member("m_pNodeFace", face_);
    layout.member("m_pTitle", title_);
    layout.member("m_pRoleName", name_);
    layout.member("m_pMsgContent", content_);
    layout.member("m_pTime", time_);
    layout.member("m_pLevel", vip_);
    layout.member("m_pVipMark", vipMark_);
    layout.member("m_pBackBorad", bubble_);
    layout.button("onRoleInfoClicked", &Zan_NodeChatInformation::onRoleInfoClicked);
    layout.button("onPlayClick", [] {});
}

bool Zan_NodeChatInformation::isOwn() const {
    return line_ && line_->roleID == Zan_RoleData::getInstance()->getUID();
}

Size Zan_NodeChatInformation::getNodeSize() const {
    return size_->getContentSize();
}

void Zan_NodeChatInformation::showLine(const Zan_ChatData& line) {
    NSGameHelper::setRoleIcon(face_, line.isMale, line.head, line.title);
    const auto* title = Zan_TitleManager::getInstance()->getTitleByID(line.title);
    title_->setText(title ? title->titleName : "");
    name_->setText(line.roleName);
    vip_->setText(shown::count(line.vip));
    vip_->setVisible(vipKnown_);
    vipMark_->setVisible(vipKnown_);
    updateTIme(line.time);

    // As typed: the text is never a pattern nor markup. One line when it fits, else wrapped in the room.
    const float room = content_->getDimensions().width;
    // Clearing the dimensions gives the label its natural width, so the layout's width has to be
    // read before. With a room of 300, a text 120 wide stays as it is and one 450 wide wraps at
    // 300.
    content_->setDimensions({});
    content_->setText(line.message);
    if (content_->getContentSize().width > room) content_->setDimensions({room, 0});
    // Measured again, since wrapping changes the size. A text of 120 by 30 gets a bubble 150 wide
    // and 58 high; a text 10 wide gets the least width, 50.
    const Size text = content_->getContentSize();
    bubble_->setContentSize({bubbleWidth(text.width), text.height + 2 * bubblePadding});
}

void Zan_NodeChatInformation::updateTIme(uint64_t time) {
    const auto now = static_cast<int64_t>(serverTime());
    time_->setText(chatDayStamp(static_cast<int64_t>(time), now) + chatClockTime(static_cast<int64_t>(time)));
}

void Zan_NodeChatInformation::onRoleInfoClicked() {
    if (!line_ || isOwn()) return;
    logInfo("click role");
    if (auto* chat = findAncestor<Zan_LayerChatList>()) openChatBoard(*chat, line_->roleName, line_->roleID);
}
