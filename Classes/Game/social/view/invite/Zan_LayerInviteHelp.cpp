/*
 * Runs the invitation window: it shows the player's own code, takes the code of his inviter, lists
 * those he invited and shares the invitation by SMS, Weibo or WeChat. Requests go to the server
 * under a wait box, and each reply handler removes that box before it shows its result. What the
 * replies bring is kept in Zan_RoleData, from which onResetWnd and showInvitedCount draw the
 * window. Two smaller classes here make up the list of invited players and its rows.
 */
#include "Game/social/view/invite/Zan_LayerInviteHelp.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/social/view/mail/Zan_MailEdit.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "SinaWeibo/WeiboManager.h"
#include "SinaWeibo/Zan_LayerWeiboBand.h"
#include "SinaWeibo/Zan_WeChatManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

/// A share counts for the week in which it was made.
constexpr uint32_t weekSeconds = 7 * 24 * 3600;
/// The reply to a code ends the wait, however long it takes.
constexpr float codeWaitSeconds = 6000;

Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

}  // namespace

Zan_LayerInviteHelp::Zan_LayerInviteHelp() {
    loadLayout("ccbfiles/gui_invent_help.ccbi");
    // The layout's own wording is saved before onResetWnd can overwrite the label, as it is needed
    // again once the last share is too old. The label may be absent from the layout, hence the
    // checks here and there.
    if (weChatShared_) weekPrompt_ = weChatShared_->getText();
    // This label is also the source of the code later on: the check against the player's own code
    // and the share text both read it back.
    code_->setText(getSelfCode());
    listen(&Zan_LayerInviteHelp::sc_invite_input_invite_code);
    listen(&Zan_LayerInviteHelp::sc_invite_list);
    onArrival({InviteInfoReply::id}, [this] { showInvitedCount(); });
    // Asked for after the handlers are in place; the count on show is refreshed when the reply
    // arrives.
    role().cs_invite_info();
}

void Zan_LayerInviteHelp::bind(LayoutBinder& layout) {
    layout.member("m_pFXCode", code_);
    layout.member("m_pFXInviter", inviter_);
    layout.member("m_pHasInviteNum", invitedCount_);
    layout.member("m_pNodeInvite1", beforeCode_);
    layout.member("m_pNodeInvite2", afterCode_);
    layout.member("m_pNodeISGet", codeEntered_);
    layout.member("m_pIsGet", weChatShared_);
    layout.button("onInputCodeClick", [this] {
        Zan_Message::showEditBox("输入邀请码", "点击输入", "确定",
                                 guarded(this, &Zan_LayerInviteHelp::cs_invite_input_invite_code));
    });
    layout.button("onInvateRecordClick", &Zan_LayerInviteHelp::cs_invite_list);
    layout.button("onSMSSendClick", [this] {
        composeShareText(0);
        WeiboManager::getInstance()->postSMS(shareText_);
    });
    layout.button("onWeiBoSendClick", &Zan_LayerInviteHelp::onWeiBoSendClick);
    // WeChat gets the invitation card, with the code on it: 微信 and 微信好友 to a chat, 朋友圈 to the
    // timeline.
    for (const auto& [selector, scene] : {std::pair{"onWeiChatClicked", WeChatScene::chat},
                                          {"onWebChatFriendClick", WeChatScene::chat},
                                          {"onWebChatGroupClick", WeChatScene::timeline}}) {
        // The scene is captured by value, since the loop variable is gone by the time the button
        // is tapped.
        layout.button(selector, [this, scene] {
            composeShareText(0);
            Zan_WeChatManager::getInstance()->sendTextAndImage(getSelfCode(), scene);
        });
    }
    layout.button("onCloseClicked", [this] { popLayer(Reset::no); });
}

// The code is computed from the role ID, so it needs no request to the server.
std::string Zan_LayerInviteHelp::getSelfCode() {
    return inviteCodeOf(role().getUID());
}

// Before a code was entered the window shows the entry part, afterwards the part with the
// inviter's name.
void Zan_LayerInviteHelp::onResetWnd() {
    const bool entered = role().getisInputInviteCode();
    beforeCode_->setVisible(!entered);
    afterCode_->setVisible(entered);
    codeEntered_->setVisible(entered);
    if (entered) inviter_->setText(role().getInviterName());
    showInvitedCount();
    // Zero means no share so far. Otherwise the time runs from the share itself, not from a
    // calendar week: shared at second 1000000, the label says so up to second 1604800 and then
    // returns to weekPrompt_.
    const uint32_t shared = role().getLastWeiXinShareSec();
    if (weChatShared_)
        weChatShared_->setText(shared >= 1 && serverTime() - shared <= weekSeconds ? "本周已经分享"
                                                                                   : weekPrompt_);
}

void Zan_LayerInviteHelp::showInvitedCount() {
    invitedCount_->setText(std::string("已邀请好友：") + shown::count(role().getInvireNum()) + "人");
}

// Entering the inviter's code.

void Zan_LayerInviteHelp::cs_invite_input_invite_code(const std::string& code) {
    // Both refusals come before the wait box, because no reply would arrive to remove it.
    if (code.empty()) return Zan_Message::showMessage("输入为空");
    // Compared as typed, so a match has to be exact.
    if (code == code_->getText()) return Zan_Message::showMessage("不能用自己的邀请码");
    Zan_Message::showWait(codeWaitSeconds);
    send(InviteInputCode{code});
}

void Zan_LayerInviteHelp::sc_invite_input_invite_code(const InviteInputCodeResult& reply) {
    // Has to come first, or it would also remove the message that tells the result.
    Zan_Message::removeALLMessage();
    switch (reply.result) {
        case InviteCodeResult::accepted:
            Zan_Message::showMessage("邀请码验证成功");
            // The role data is written before dirty(), since onResetWnd reads it to switch to the
            // part with the inviter.
            role().setisInputInviteCode(true);
            role().setInviterName(reply.inviterName);
            return dirty();
        case InviteCodeResult::malformed: return Zan_Message::showMessage("邀请码格式错误");
        case InviteCodeResult::unknown: return Zan_Message::showMessage("邀请码错误");
        // The player sees the same success text, but the role data is left as it is.
        case InviteCodeResult::again: Zan_Message::showMessage("邀请码验证成功"); return dirty();
        // Any other result just ends the wait.
        default: return;
    }
}

// The invited players.

void Zan_LayerInviteHelp::cs_invite_list() {
    Zan_Message::showWait();
    send(InviteList{});
}

void Zan_LayerInviteHelp::sc_invite_list(const InviteListReply& reply) {
    Zan_Message::removeALLMessage();
    // The full list gives the count anew, so the number in this window agrees with the rows about
    // to be shown.
    role().setInvireNum(static_cast<uint16_t>(reply.value.size()));
    showInvitedCount();
    pushLayer(make<Zan_LayerInvite>(reply.value), Push::onTop);
}

// Sharing.

/// By the wording of Sina (0) or Tencent (1).
void Zan_LayerInviteHelp::composeShareText(int service) {
    const Zan_ServerList* servers = Zan_ServerList::getInstance();
    // The pattern is drawn at random for the service, so two calls can give different texts. The
    // arguments below must keep their order: server ID, server name, code.
    const std::string pattern = WeiboManager::getInstance()->getRandmessage(
        ShareText::invitation, service == 1 ? WeiboType::tencent : WeiboType::sina);
    shareText_ = format(pattern, servers->getNowServerID(), servers->getNowServerName(), code_->getText());
}

void Zan_LayerInviteHelp::onWeiBoSendClick() {
    const WeiboManager* weibo = WeiboManager::getInstance();
    const WeiboType type = weibo->getWeiboType();
    const bool sina = type == WeiboType::sina;
    // A bound account is usable when its own service is logged in and the authorisation has not
    // expired. Any type other than none and Sina is checked as Tencent.
    const bool usable =
        type != WeiboType::none && (sina ? weibo->isSinaLogin() && !weibo->isSinaAuthorizeExpired()
                                         : weibo->isTCLogin() && !weibo->isTCAuthorizeExpired());
    // Without a usable account the player gets the window for binding one, and nothing is composed
    // or sent.
    if (!usable) return Zan_LayerWeiboBand::show();
    // Composed once and kept in shareText_, so that what is posted after the confirmation is the
    // very text the player saw.
    composeShareText(sina ? 0 : 1);
    Zan_Message::showConfirm({.title = "微博邀请",
                              .text = shareText_,
                              .ok = "发送",
                              .cancel = "取消",
                              .onOk = guarded(this, &Zan_LayerInviteHelp::onShowMessage)});
}

void Zan_LayerInviteHelp::onShowMessage() {
    WeiboManager* weibo = WeiboManager::getInstance();
    // The account type is read again on confirmation, and it decides which of the two services
    // posts the text.
    if (weibo->getWeiboType() == WeiboType::sina) return weibo->postWithStringAndImage(shareText_);
    weibo->postWithStringAndImageTC(shareText_);
}

// The list of invited players.

Zan_LayerInvite::Zan_LayerInvite(std::vector<inviteData> invited) : invited_(std::move(invited)) {
    loadLayout("ccbfiles/gui_invent_list.ccbi");
    // An empty list is valid and shows the hint in place of rows.
    emptyHint_->setVisible(invited_.empty());
    list_.show(holder_, Zan_LayerInviteUnite::getUnitSize(), invited_, [](const inviteData& player) {
        auto row = make<Zan_LayerInviteUnite>();
        row->setViteData(player);
        return row;
    });
}

void Zan_LayerInvite::bind(LayoutBinder& layout) {
    layout.member("m_pNode", holder_);
    layout.member("m_pEmptyHint", emptyHint_);
    layout.button("onCloseClicked", [this] { popLayer(Reset::no); });
}

Zan_LayerInviteUnite::Zan_LayerInviteUnite() {
    loadLayout("ccbfiles/obj_invent_unit.ccbi");
}

void Zan_LayerInviteUnite::bind(LayoutBinder& layout) {
    layout.member("size", size_);
    layout.member("m_pRoleName", name_);
    layout.member("m_pLevel", level_);
    layout.member("m_pHasFirstTime", hasPaid_);
    layout.member("m_pNotFirstTime", notPaid_);
    layout.member("roleIcon", icon_);
    layout.button("onMailClick", &Zan_LayerInviteUnite::onMailClick);
}

Size Zan_LayerInviteUnite::getUnitSize() {
    // Measured once from a throwaway row at the first call and reused afterwards, so the list can
    // ask for the size without loading the layout again.
    static const Size size = make<Zan_LayerInviteUnite>()->size_->getContentSize();
    return size;
}

void Zan_LayerInviteUnite::setViteData(const inviteData& player) {
    // Kept for onMailClick, which needs the name long after the list data was passed in.
    player_ = player;
    level_->setText(std::string("Lv.") + shown::level(player.level));
    name_->setText(player.name);
    // A title that is not found leaves the icon as the layout has it.
    if (const Zan_TitleTemplete* title = Zan_TitleManager::getInstance()->getTitleByID(player.title)) {
        NSGameHelper::setSpriteFrame(icon_, title->faceFrame(player.isMale.yes()));
    }
    // The two nodes are opposites, so one of them shows at any time.
    hasPaid_->setVisible(player.isPay.yes());
    notPaid_->setVisible(!player.isPay.yes());
}

void Zan_LayerInviteUnite::onMailClick() {
    // The row is not a window of its own on the stack, so the editor is pushed from the list that
    // holds it. A row outside a list does nothing.
    auto* list = findAncestor<Zan_LayerInvite>();
    if (!list) return;
    auto editor = make<Zan_MailEdit>(player_.name);
    editor->hideFriendButton();
    list->pushLayer(editor, Push::onTop);
}
