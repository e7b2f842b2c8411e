/*
 * Lets the player post a prepared text to the bound Weibo service and reports the share to the
 * game server. Confirming posts through WeiboManager, which calls onSuccess or onFail on this
 * window as its delegate. A success is sent to the server, and its reply closes the window; a
 * failure closes it directly.
 */
#include "SinaWeibo/Zan_LayerWeiboShare.h"

#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "SinaWeibo/WeiboManager.h"
#include "SinaWeibo/Zan_LayerWeiboBand.h"
#include "engine/nodes/Label.h"

namespace {

// Level 20 gives 20 * 10 + 1000 = 1200.
int coinsForSharing(int level) {
    return level * 10 + 1000;
}

}  // namespace

Zan_LayerWeiboShare::Zan_LayerWeiboShare(std::string_view message, uint16_t type) : type_(type) {
    loadLayout("ccbfiles/gui_warning_share.ccbi");
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    setString(message, std::to_string(coinsForSharing(role.getLevel())));
    // A count of 0 hides the amount and its caption, though the text is still filled in.
    money_->setVisible(role.getWeiboCount() != 0);
    moneyCaption_->setVisible(role.getWeiboCount() != 0);

    // Without this the outcome of the post would not reach this window, and nothing would be sent
    // to the server.
    WeiboManager::getInstance()->setDelegate(this);
    listen(&Zan_LayerWeiboShare::sc_weibo_shared);
}

void Zan_LayerWeiboShare::bind(LayoutBinder& layout) {
    layout.member("text_message", message_);
    layout.member("text_money", money_);
    layout.member("m_pShareDis", moneyCaption_);
    layout.button("onConfirmClicked", &Zan_LayerWeiboShare::onConfirmClicked);
    layout.button("onBackClicked", [this] { popLayer(Reset::no); });
}

void Zan_LayerWeiboShare::setString(std::string_view message, std::string_view amount) {
    message_->setText(message);
    money_->setText(std::string(amount) + "金币");
}

void Zan_LayerWeiboShare::onConfirmClicked() {
    WeiboManager& weibo = *WeiboManager::getInstance();
    // An unbound or expired account gets the binding prompt, and this window stays open.
    if (!weibo.canPost()) return Zan_LayerWeiboBand::show();
    weibo.post(message_->getText());
}

void Zan_LayerWeiboShare::onSuccess() {
    // Type 0 at level 20 sends 20, while type 3 sends 3.
    send(WeiboShared{type_ != 0 ? type_ : Zan_RoleData::getInstance()->getLevel()});
}

void Zan_LayerWeiboShare::onFail() {
    Zan_Message::showMessage("分享失败");
    popLayer(Reset::no);
}

void Zan_LayerWeiboShare::sc_weibo_shared(const WeiboSharedResult& reply) {
    Zan_Message::showResult(weiboSharedTexts, reply.result);
    popLayer(Reset::no);
}
