/*
 * Builds one row of the horn history, from a layout chosen by whether the horn is the player's
 * own. A plain horn gets a bubble sized to its text, while a red paper gets its own node with a
 * button that asks the server for a share. The opened look comes either from Zan_HornDataManager
 * when the row is built or from the tap itself.
 */
#include "Game/social/view/horn/Zan_NodeHornMessage.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/social/data/Zan_HornDataManager.h"
#include "Game/social/view/chat/Zan_NodeChatInformation.h"
#include "Game/social/view/horn/Zan_LayerHornMain.h"
#include "Game/social/view/horn/Zan_NodeHornNotice.h"
#include "Game/social/view/openChatBoard.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/Sprite.h"

namespace {

// Added above and below the text: a text 20 high gets a bubble 48 high.
constexpr float bubblePadding = 14;

// The role ID alone is not enough, as horns also come from other servers.
bool isOwn(const Zan_HornData& horn) {
    return horn.roleID == Zan_RoleData::getInstance()->getUID() &&
           horn.serverId == Zan_HornDataManager::ownServer();
}

}  // namespace

// The argument is moved into horn_ first, so the body must read horn_ and not horn. An empty row
// uses the layout of the player's own horns.
Zan_NodeHornMessage::Zan_NodeHornMessage(std::optional<Zan_HornData> horn) : horn_(std::move(horn)) {
    loadLayout(!horn_ || isOwn(*horn_) ? "ccbfiles/obj_chat_hornunit2.ccbi"
                                       : "ccbfiles/obj_chat_hornunit1.ccbi");
    if (horn_) showHorn(*horn_);
}

void Zan_NodeHornMessage::bind(LayoutBinder& layout) {
    layout.member("size", size_);
    layout.member("nodeRedPaper", paperNode_);
    layout.member("m_pNodeFace", face_);
    layout.member("m_pTitle", title_);
    layout.member("m_pRoleName", name_);
    layout.member("m_pMsgContent", content_);
    layout.member("m_pBackBorad", bubble_);
    layout.member("m_pLevel", level_);
    layout.member("Text", paperText_);
    layout.member("RedPaperButton", paperButton_);
    layout.button("onRoleInfoClicked", &Zan_NodeHornMessage::onClickRole);
    layout.button("onGetPaper", &Zan_NodeHornMessage::onGetPaper);
}

void Zan_NodeHornMessage::showHorn(const Zan_HornData& horn) {
    const bool paper = horn.paperID != 0;
    // Paper node and bubble exclude each other, so a row shows one of the two.
    paperNode_->setVisible(paper);
    bubble_->setVisible(!paper);
    content_->setVisible(!paper);
    if (paper) {
        paperText_->setText(horn.content);
        logInfo("Get Paper State");
        // Rows are built anew from the data, so a paper opened earlier has to get its look back
        // here.
        if (Zan_HornDataManager::isPaperOpened(horn.type, horn.paperID)) {
            logInfo("{}", format("%s isopend", horn.roleName));
            showPaperOpened();
        }
    }
    NSGameHelper::setRoleIcon(face_, horn.isMale, horn.head, horn.title);
    name_->setText(horn.roleName);
    level_->setText(shown::level(horn.level));
    // An unknown title gives an empty name rather than a missing argument for the patterns below.
    const auto* title = Zan_TitleManager::getInstance()->getTitleByID(horn.title);
    const std::string titleName = title ? title->titleName : "";
    title_->setText(horn.type == HornKind::big
                        ? format(getText("20000239"), titleName, horn.serverId, hornServerName(horn.serverId))
                        : format(getText("20000238"), titleName));
    if (paper) return;

    // As in the chat's lines: one line when it fits, else wrapped in the room.
    const float room = content_->getDimensions().width;
    content_->setDimensions({});
    content_->setText(horn.content);
    if (content_->getContentSize().width > room) content_->setDimensions({room, 0});
    // Measured again because wrapping changes both width and height.
    const Size text = content_->getContentSize();
    bubble_->setContentSize(
        {Zan_NodeChatInformation::bubbleWidth(text.width), text.height + 2 * bubblePadding});
}

void Zan_NodeHornMessage::showPaperOpened() {
    NSGameHelper::setControlButtonTitleAllState(paperButton_, getText("30000020"));
    // Greyed, but it still asks again: the answer tells what the player got.
    paperButton_->setBackground(
        engine::ButtonState::normal,
        NinePatch::create("button_small_disabled.png", paperButton_->getContentSize()));
}

void Zan_NodeHornMessage::onGetPaper() {
    if (!horn_) return;
    // The button changes at once, without waiting for the reply.
    showPaperOpened();
    Zan_HornDataManager::getInstance()->cs_trumpet_get_bonus(horn_->type, horn_->paperID);
}

void Zan_NodeHornMessage::onClickRole() {
    // Private chat opens from other players' little horns; big horns and the player's own do not
    // lead there.
    if (!horn_ || isOwn(*horn_) || horn_->type == HornKind::big) return;
    // The row needs the horn window as host of the chat board, so outside of one the tap does
    // nothing.
    if (auto* window = findAncestor<Zan_LayerHornMain>())
        openChatBoard(*window, horn_->roleName, horn_->roleID);
}
