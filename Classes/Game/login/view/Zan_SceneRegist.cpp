/*
 * One form serves two purposes, and mode_ picks the layout, the request and the failure texts. A
 * commit is checked locally, sent to AccountService, and on success stored as the current account
 * before the window closes. Nothing is stored when the request fails, so the player can correct
 * the form and commit again.
 */
#include "Game/login/view/Zan_SceneRegist.h"

#include "Common/bridge/Zan_SDKManager.h"
#include "Game/login/data/AccountForms.h"
#include "Game/login/view/Zan_LayerAccoutManager.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/EditBoxes.h"
#include "engine/controls/EditBox.h"

namespace {

constexpr float waitSeconds = 30;

}  // namespace

Zan_SceneRegist::Zan_SceneRegist(Mode mode) : mode_(mode) {
    loadLayout(mode == Mode::bindGuest ? "ccbfiles/gui_main_regist.ccbi" : "ccbfiles/gui_login_regist.ccbi");
    // Has to follow loadLayout, since the boxes are members that bind takes from the layout.
    for (const auto* box : {&account_, &password_, &confirmation_, &phone_}) dropSixPerEmSpaces(**box);
}

void Zan_SceneRegist::bind(LayoutBinder& layout) {
    layout.member("Account", account_);
    layout.member("Password", password_);
    layout.member("Password2", confirmation_);
    layout.member("MobilephoneNumber", phone_);
    layout.button("onCommitClicked", &Zan_SceneRegist::onCommitClicked);
    layout.button("onCloseClick", &Zan_SceneRegist::onCloseClick);
}

void Zan_SceneRegist::onCommitClicked() {
    const NewAccountForm form{account_->getText(), password_->getText(), confirmation_->getText()};
    if (const auto complaint = checkBinding(form))
        return Zan_Message::showConfirm({.title = complaint->title, .text = complaint->text});

    const Account account = Account::withPassword(form.account, form.password);
    // The reply comes after this function has returned, so the handler holds its own copy of the
    // account. What is stored later is what was sent, even if the boxes have been edited since.
    const auto handler =
        guarded(this, [this, account](const AccountReply& reply) { onReply(account, reply.result); });
    Zan_Message::showWait(waitSeconds);
    if (mode_ == Mode::bindGuest) {
        // Binding names two accounts: the guest's present one, and the new one that is to take
        // over its progress.
        AccountService::bind(Zan_ServerList::getInstance()->getAccount(), account, phone_->getText(),
                             handler);
    } else {
        AccountService::create(account, phone_->getText(), handler);
    }
}

void Zan_SceneRegist::onReply(const Account& account, int result) {
    if (result != AccountService::ok) return showFailure(result);
    Zan_Message::removeALLMessage();
    Zan_ServerList::getInstance()->setIsGuest(false);
    storeAccount(account);
    onCloseClick();
}

void Zan_SceneRegist::showFailure(int result) const {
    // Registration has its own report for all results. When binding, an unreachable server is told
    // apart first, because that is no answer from the server to look up in bindFailures.
    if (mode_ == Mode::registration) return showRegisterFailure(result);
    if (result != AccountReply::unreachable) return Zan_Message::showResult(bindFailures, result);
    Zan_Message::showConfirm({.title = "错误", .text = "服务器连接失败,请检查网络."});
}

// Also ends a successful commit. In bindGuest mode the window may be gone after removeFromParent,
// so what follows uses the SDK singleton and no member.
void Zan_SceneRegist::onCloseClick() {
    if (mode_ == Mode::bindGuest) removeFromParent();
    Zan_SDKManager::getInstance()->goLogout();
}
