/*
 * Serves three forms from one window, with mode_ telling which panel is visible. Each commit
 * handler checks its form locally, shows a wait box and then asks the account service. Logging in
 * finishes within this window, which stores the reply and tells the login screen of the success.
 * Registering and changing a password only settle the account, after which logInAndClose() leaves
 * the login itself to the login screen. stored_ holds the saved account for as long as the login
 * panel still stands for it.
 */
#include "Game/login/view/Zan_LayerAccoutManager.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/login/data/AccountForms.h"
#include "Game/login/view/Zan_LayerFirstLogin.h"
#include "Game/ui/view/EditBoxes.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/MenuItem.h"

namespace {

constexpr float loginWaitSeconds = 10;
constexpr float changeWaitSeconds = 30;
// Shown in place of the stored password; the login then uses stored_ and not this text.
constexpr auto storedPasswordStandIn = "********";

void complain(const FormComplaint& complaint) {
    Zan_Message::showConfirm({.title = complaint.title, .text = complaint.text, .ok = getText("10000014")});
}

}  // namespace

// An unreachable server gets a box to confirm, as it is no answer from the server; other results
// take their text from the table.
void showRegisterFailure(int result) {
    if (result == AccountReply::unreachable) return complain({getText("10000019"), getText("10000025")});
    Zan_Message::showResult(registerFailures, result);
}

Zan_LayerAccoutManager::Zan_LayerAccoutManager(Mode mode) : mode_(mode) {
    loadLayout("ccbfiles/gui_login_login.ccbi");
    for (const auto* box : {&account_, &password_, &newAccount_, &newPassword_, &newConfirmation_, &phone_,
                            &changeAccount_, &oldPassword_, &changedPassword_, &changedConfirmation_}) {
        // An edit in any box, even on another panel, gives up the stored account, and the login
        // then uses what the boxes contain.
        dropSixPerEmSpaces(**box);
        (*box)->setOnChanged(guarded(this, [this] { stored_.reset(); }));
    }
    Reset();
}

void Zan_LayerAccoutManager::bind(LayoutBinder& layout) {
    layout.member("node_exist_login", panels_[0]);
    layout.member("node_account_regist", panels_[1]);
    layout.member("node_change_password", panels_[2]);
    layout.members("m_pTab{}", tabs_);
    layout.member("ExistAccount", account_);
    layout.member("ExistPassword", password_);
    layout.member("NewAccount", newAccount_);
    layout.member("NewPassword1", newPassword_);
    layout.member("NewPassword2", newConfirmation_);
    layout.member("MobilephoneNumber", phone_);
    layout.member("ChangeOfAccount", changeAccount_);
    layout.member("ChangeOfPassword1", oldPassword_);
    layout.member("ChangeOfPassword2", changedPassword_);
    layout.member("ChangeOfPasswordAffirm", changedConfirmation_);

    // The tabs and the commit buttons are separate: these three only change the panel, and the
    // handlers below send the forms.
    layout.button("onExistAccountLogin", [this] { switchTo(Mode::login); });
    layout.button("onNewAccountRegist", [this] { switchTo(Mode::registration); });
    layout.button("onChangePassword", [this] { switchTo(Mode::changePassword); });
    // The global scope is needed because the method Reset() hides the enum of that name inside
    // this class.
    layout.button("onReturnBack", [this] { popLayer(::Reset::no); });
    layout.button("onFilledAccountClick", &Zan_LayerAccoutManager::onFilledAccountClick);
    layout.button("onCommitClicked", &Zan_LayerAccoutManager::onCommitClicked);
    layout.button("onChangeAffirmClicked", &Zan_LayerAccoutManager::onChangeAffirmClicked);
    layout.button("onBackClicked", &Zan_LayerAccoutManager::onBackClicked);
}

void Zan_LayerAccoutManager::switchTo(Mode mode) {
    // A tap on the current mode does nothing, so the login boxes are not filled again over what
    // the player typed.
    if (std::exchange(mode_, mode) != mode) Reset();
}

// Panels and tabs are matched to Mode by position: login is 0, registration 1 and changePassword
// 2. A new mode must keep the three in step. The current tab is disabled and the other two stay
// open.
void Zan_LayerAccoutManager::Reset() {
    for (size_t index = 0; index < panels_.size(); ++index) {
        const bool isCurrent = index == static_cast<size_t>(mode_);
        panels_[index]->setVisible(isCurrent);
        tabs_[index]->setEnabled(!isCurrent);
    }
    if (mode_ != Mode::login) return;
    // Read again at each return to the login panel, so an account given up by an edit comes back
    // if it is still stored.
    stored_ = loadStoredAccount();
    if (!stored_) return;
    account_->setText(stored_->name);
    password_->setText(storedPasswordStandIn);
}

// Null when the window's logic parent is something other than the login screen, so callers check
// it before use.
Zan_LayerFirstLogin* Zan_LayerAccoutManager::loginScreen() const {
    return dynamic_cast<Zan_LayerFirstLogin*>(getLogicParent());
}

void Zan_LayerAccoutManager::onFilledAccountClick() {
    // The check reads the boxes, so for a stored account it sees the asterisks and not the real
    // credential.
    if (const auto complaint = checkLogin(account_->getText(), password_->getText()))
        return complain(*complaint);
    Zan_Message::showWait(loginWaitSeconds);
    http_cs_account_verify();
}

void Zan_LayerAccoutManager::http_cs_account_verify() {
    // Both values are copied into the reply handler, because an edit during the wait resets
    // stored_ and changes the boxes. What gets stored is thus the account that was actually sent.
    const bool isStored = stored_.has_value();
    const Account account =
        stored_.value_or(Account::withPassword(account_->getText(), password_->getText()));
    const auto onReply = [this, account, isStored](const AccountReply& reply) {
        if (reply.result != AccountService::ok)
            return Zan_Message::showResult(typedLoginFailures, reply.result);
        // Comes before onLoginSuccess(), which reads the account and the servers back from
        // Zan_ServerList.
        reply.storeLoginOf(account);
        // An account that came from storage is there already, so only a typed one is written.
        if (!isStored) storeAccount(account);
        if (Zan_LayerFirstLogin* screen = loginScreen()) screen->onLoginSuccess();
        popLayer(::Reset::no);
    };
    AccountService::logIn(account, AccountService::LoginForm::typed, guarded(this, onReply));
}

void Zan_LayerAccoutManager::onCommitClicked() {
    // The phone number is not part of the form, so the check does not see it; it goes to the
    // service as typed.
    const NewAccountForm form{newAccount_->getText(), newPassword_->getText(), newConfirmation_->getText()};
    if (const auto complaint = checkRegistration(form)) return complain(*complaint);

    const Account account = Account::withPassword(form.account, form.password);
    const auto onReply = [this, account](const AccountReply& reply) {
        reply.result == AccountService::ok ? logInAndClose(account) : showRegisterFailure(reply.result);
    };
    Zan_Message::showWait(changeWaitSeconds);
    AccountService::create(account, phone_->getText(), guarded(this, onReply));
}

void Zan_LayerAccoutManager::onChangeAffirmClicked() {
    const PasswordChangeForm form{changeAccount_->getText(), oldPassword_->getText(),
                                  changedPassword_->getText(), changedConfirmation_->getText()};
    if (const auto complaint = checkPasswordChange(form)) return complain(*complaint);

    const Account changed = Account::withPassword(form.account, form.password);
    const auto onReply = [this, changed](const AccountReply& reply) {
        // Success has a code of its own here, passwordChanged and not ok.
        if (reply.result == AccountService::passwordChanged) return logInAndClose(changed);
        Zan_Message::showResult(changePasswordFailures, reply.result);
    };
    Zan_Message::showWait(changeWaitSeconds);
    // The old password proves the account, and of the new one only the credential is sent.
    AccountService::changePassword(Account::withPassword(form.account, form.oldPassword), changed.credential,
                                   guarded(this, onReply));
}

// Unlike onReturnBack, which merely closes the window, this has the login screen drop its account
// and fetch the server list for a guest.
void Zan_LayerAccoutManager::onBackClicked() {
    if (Zan_LayerFirstLogin* screen = loginScreen()) screen->cs_http_getServerList();
    popLayer(::Reset::no);
}

// The account is stored before the login is tried, so it is kept for the next attempt even if that
// login fails.
void Zan_LayerAccoutManager::logInAndClose(const Account& account) {
    storeAccount(account);
    if (Zan_LayerFirstLogin* screen = loginScreen()) screen->onAppAccountLogin(account);
    popLayer(::Reset::no);
}
