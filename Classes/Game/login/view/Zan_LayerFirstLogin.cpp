/*
 * Brings the player from an account to the game in two stages. First the account server accepts a
 * stored account, a new guest or a channel SDK's user, and its reply fills Zan_ServerList with the
 * login and the servers. Then the start button connects to the shown server, where GameLogin
 * checks the version and logs in, and the result leads to role creation, the starter pick or
 * loading. account_, hasServerList_ and shownServerId_ carry the state between the stages, and
 * they decide what the start button does. busy_ keeps the button from starting a second request
 * during a wait.
 */
#include "Game/login/view/Zan_LayerFirstLogin.h"

#include "Common/net/SocketClient.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/login/view/Zan_LayerAccoutManager.h"
#include "Game/login/view/Zan_SceneLoading.h"
#include "Game/login/view/Zan_SceneRoleCreate.h"
#include "Game/login/view/Zan_SceneServerList.h"
#include "Game/login/view/Zan_SceneStory.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

/// The one channel whose SDK is opened through its second login call.
constexpr int secondLoginSource = 54;
// The wait after an SDK login lasts up to ten minutes. The two below belong to the game server: 25
// seconds to connect and pass the version check, then 5 for the account login.
constexpr float sdkLoginWaitSeconds = 600;
constexpr float connectWaitSeconds = 25;
constexpr float gameLoginWaitSeconds = 5;

Zan_SDKManager& sdk() {
    return *Zan_SDKManager::getInstance();
}

Zan_ServerList& servers() {
    return *Zan_ServerList::getInstance();
}

void onConnectTimeout() {
    Zan_Message::showMessage(getText("10000051"));
}

void showOutageNotice(const std::optional<std::string>& notice) {
    if (!notice) return Zan_Message::showMessage(getText("10000153"));
    Zan_Message::showConfirm({.title = "提示:", .text = *notice});
}

}  // namespace

Zan_LayerFirstLogin::Zan_LayerFirstLogin(SdkLogin sdkLogin) : sdkLogin_(sdkLogin) {
    sdk().registDelegate(this);
    // A connection from an earlier session must not live on behind the login screen; cs_version()
    // opens a new one.
    if (SocketClient::isAlive()) {
        logInfo("firstlogin init socket is old");
        SocketClient::destroyInstance();
    }
    loadLayout("ccbfiles/gui_login_first.ccbi");
    // Hides all three panels until a reply tells which of them apply.
    showPanels({});
}

Zan_LayerFirstLogin::~Zan_LayerFirstLogin() {
    // The manager may be gone before this window, and then there is nothing to unregister from.
    if (Zan_SDKManager::isAlive()) sdk().unregistDelegate(this);
}

void Zan_LayerFirstLogin::bind(LayoutBinder& layout) {
    using Mode = Zan_LayerAccoutManager::Mode;
    layout.member("m_pControls", controls_);
    layout.member("node_account", accountPanel_);
    layout.member("m_pNodeServerList", serverPanel_);
    layout.member("m_pNodeGuest", guestPanel_);
    layout.member("LabelAccount", accountName_);
    layout.member("ServerID", server_.zone);
    layout.member("ServerName", server_.name);
    layout.member("ServerStatus", server_.status);

    layout.button("onClickInputAccount", [this] { open(make<Zan_LayerAccoutManager>(Mode::login)); });
    layout.button("onClickInputAccountGuest",
                  [this] { open(make<Zan_LayerAccoutManager>(Mode::registration)); });
    layout.button("onClickServerList", &Zan_LayerFirstLogin::onClickServerList);
    layout.button("onLoginClicked", &Zan_LayerFirstLogin::onLoginClicked);
    layout.button("onGusetLoginClicked", &Zan_LayerFirstLogin::onLoginClicked);
}

// Not in the constructor: the wait box belongs on this window's scene.
void Zan_LayerFirstLogin::onEnter() {
    Zan_LayerWindow::onEnter();
    // The window can enter the stage more than once, but the automatic login belongs to the first
    // time only.
    if (std::exchange(started_, true)) return;
    usesOwnAccounts() ? loadAccount() : startSdkLogin();
}

void Zan_LayerFirstLogin::loadAccount() {
    // Stays hidden while the request runs; showPanels() brings the controls back with the outcome.
    controls_->setVisible(false);
    const std::optional<Account> stored = loadStoredAccount();
    stored ? onAppAccountLogin(*stored) : cs_http_getServerList();
}

void Zan_LayerFirstLogin::startSdkLogin() {
    logInfo("Begin Sdk Login");
    // When skipped, the SDK login waits until onLoginClicked() asks for it.
    if (sdkLogin_ == SdkLogin::skip || sdk().getIsSkip()) return;
    logInfo("unSkipLogin");
    sdk().getSrcType() == secondLoginSource ? sdk().goLogin2() : sdk().goLogin();
}

// What the screen shows

void Zan_LayerFirstLogin::showPanels(Panels shown) {
    controls_->setVisible(true);
    accountPanel_->setVisible(shown.account);
    serverPanel_->setVisible(shown.server);
    guestPanel_->setVisible(shown.guest);
}

void Zan_LayerFirstLogin::showAccountName() {
    accountName_->setText(account_.name.empty() ? "游客体验" : account_.name);
}

// The list counts as loaded even if no server is preselected, so the start button goes on to
// cs_version() and does not log in again.
void Zan_LayerFirstLogin::showPreselectedServer() {
    const ServerEntry* server = servers().getPreselectedServer();
    hasServerList_ = true;
    setServerID(server ? server->id : Zan_ServerList::noServer);
}

// Keeps the id and not the entry, so the server is looked up afresh after the list has been
// replaced. An id that is not in the list blanks the labels.
void Zan_LayerFirstLogin::setServerID(int id) {
    shownServerId_ = id;
    server_.show(servers().getServerListByID(id));
}

// The buttons

void Zan_LayerFirstLogin::onLoginClicked() {
    // With a server list, the button creates a guest if the game's own accounts are in use and
    // none is named, and otherwise enters the game. Without one it repeats the first stage: it
    // logs in the named account, fetches the list for a guest, or opens the SDK. After a failed
    // login of a stored account, for example, the name is still set, so the button tries that
    // account again.
    if (busy_) return;
    const bool needsAccount = usesOwnAccounts() && account_.name.empty();
    if (hasServerList_) return needsAccount ? onGusetLoginStart() : cs_version();
    if (usesOwnAccounts()) return needsAccount ? cs_http_getServerList() : onAppAccountLogin(account_);
    logInfo("sdk login ");
    sdk().goLogin();
}

void Zan_LayerFirstLogin::onClickServerList() {
    if (hasServerList_) open(make<Zan_SceneServerList>());
}

void Zan_LayerFirstLogin::open(Ref<Zan_LayerWindow> window) {
    // Ends the wait, so the start button answers again once the window has closed.
    busy_.end();
    pushLayer(std::move(window), Push::onTop);
}

// The account server

AccountService::Handler Zan_LayerFirstLogin::awaitReply(
    void (Zan_LayerFirstLogin::*handler)(const AccountReply&), float seconds) {
    busy_.await(seconds);
    return guarded(this, [this, handler](const AccountReply& reply) {
        busy_.end();
        Zan_Message::removeALLMessage();
        (this->*handler)(reply);
    });
}

void Zan_LayerFirstLogin::cs_http_getServerList() {
    // An empty name is what marks a guest yet to be created: the label shows the guest text, and
    // the start button creates the account.
    account_ = {};
    showAccountName();
    AccountService::getServerList(awaitReply(&Zan_LayerFirstLogin::onServerListReply));
}

void Zan_LayerFirstLogin::onServerListReply(const AccountReply& reply) {
    if (reply.result == AccountReply::unreachable) {
        Zan_Message::showMessage(getText("10000048"));
        return onLoginFail();
    }
    if (reply.result != AccountService::ok) {
        Zan_Message::showMessage(getText("10000050"));
        return cs_http_getServerList();
    }
    // The list must be filled before the preselected server is looked up in it.
    servers().initList(reply.fields);
    showPreselectedServer();
    showPanels({.server = true, .guest = true});
}

void Zan_LayerFirstLogin::onAppAccountLogin(const Account& account) {
    // Kept even if the login fails, so the start button can repeat it. The argument may be
    // account_ itself, which that button passes.
    account_ = account;
    AccountService::logIn(account, AccountService::LoginForm::stored,
                          awaitReply(&Zan_LayerFirstLogin::onAccountReply));
}

void Zan_LayerFirstLogin::onAccountReply(const AccountReply& reply) {
    if (reply.result == AccountService::ok) {
        reply.storeLoginOf(account_);
        return onLoginSuccess();
    }
    // A result with no text in the table gets the general box, so no failure passes without a
    // message.
    if (const std::string text = resultText(storedLoginFailures, reply.result); !text.empty()) {
        Zan_Message::showMessage(text);
    } else {
        Zan_Message::showConfirm(
            {.title = getText("10000037"), .text = getText("10000048"), .ok = getText("10000014")});
    }
    onLoginFail();
}

void Zan_LayerFirstLogin::onLoginSuccess() {
    Zan_Message::removeALLMessage();
    // Read back from Zan_ServerList because the account window may have logged in by itself,
    // without touching account_.
    account_ = servers().getAccount();
    showAccountName();
    showPreselectedServer();
    showPanels({.account = true, .server = true});
}

// Leaves account_ alone, so the name label shows the failure text while the start button still
// knows whom to log in.
void Zan_LayerFirstLogin::onLoginFail() {
    hasServerList_ = false;
    accountName_->setText(getText("10000052"));
    server_.show(nullptr);
    showPanels({.account = true});
}

void Zan_LayerFirstLogin::onSdkLoginFail() {
    accountPanel_->setVisible(false);
    controls_->setVisible(false);
    sdk().goLogin();
}

void Zan_LayerFirstLogin::onGusetLoginStart() {
    AccountService::createGuest(awaitReply(&Zan_LayerFirstLogin::onGuestReply));
}

void Zan_LayerFirstLogin::onGuestReply(const AccountReply& reply) {
    // Creating a guest has its own success code. It is only the first of two requests, as the new
    // account must still log in.
    if (reply.result != AccountService::guestCreated)
        return Zan_Message::showResult(guestCreationFailures, reply.result);
    // The server chooses the guest's name and password. They are stored before the login, so a
    // failure there does not lose the account.
    account_ = {reply.fields.text("account").value_or(""), reply.fields.text("password").value_or(""), true};
    storeAccount(account_);
    AccountService::logIn(account_, AccountService::LoginForm::guest,
                          awaitReply(&Zan_LayerFirstLogin::onHttpMsgRecv));
}

// The path comes with the SDK's login, so no password is involved; the user's id serves as the
// account name.
void Zan_LayerFirstLogin::onLoginWithPath(const std::string& path, const std::string& sdkUserId) {
    account_ = {.name = sdkUserId};
    AccountService::logInByPath(path, awaitReply(&Zan_LayerFirstLogin::onHttpMsgRecv, sdkLoginWaitSeconds));
}

void Zan_LayerFirstLogin::onHttpMsgRecv(const AccountReply& reply) {
    if (reply.result != AccountService::ok) return onGuestOrSdkLoginFail(reply.result);
    // Read before onLoginSuccess(), which replaces it with the preselected server. A guest who
    // chose server 7 while 3 is preselected is moved to 3 there and put back to 7 below.
    const int chosenBefore = shownServerId_;
    reply.storeLoginOf(account_);
    onLoginSuccess();
    sdk().onRepostReive(reply.body);
    // An SDK user stops here, with the server shown, and enters by the start button.
    if (!account_.isGuest) return;
    // A guest has pressed the start button already, for the server that was shown then.
    if (servers().getServerListByID(chosenBefore)) setServerID(chosenBefore);
    cs_version();
}

void Zan_LayerFirstLogin::onGuestOrSdkLoginFail(int result) {
    controls_->setVisible(true);
    // A list from before has no ticket for this account, so the start button must log in again.
    hasServerList_ = false;
    // With the account server out of reach, a notice is fetched to explain the outage; other
    // results have texts in the table.
    if (result == AccountReply::unreachable)
        return AccountService::getNotice(guarded(this, showOutageNotice));
    sdk().setNotTouch();
    Zan_Message::showResult(guestOrSdkLoginFailures, result);
}

// The game server

void Zan_LayerFirstLogin::cs_version() {
    const ServerEntry* server = servers().getServerListByID(shownServerId_);
    // Without a server to connect to, nothing is started, not even the wait box.
    if (!server) return;
    Zan_Message::showWait(connectWaitSeconds, onConnectTimeout);

    // A loading layer left from an earlier entry would otherwise lie under the new one.
    if (loading_) loading_->removeFromParent();
    logInfo("{}", SocketClient::isAlive() ? "socket is old" : "socket is new");
    // The old socket is destroyed so that the address and port are set on a new one, before the
    // version check is sent through it.
    SocketClient::destroyInstance();
    SocketClient::getInstance()->setServerIP(server->ip);
    SocketClient::getInstance()->setServerPort(server->port);
    gameLogin_.cs_version(
        {.onVersionAccepted = [] { Zan_Message::showWait(gameLoginWaitSeconds); },
         .updateBox = {.title = getText("10000040"), .text = getText("10000042"), .ok = getText("10000041")},
         .onResult = [this](const AccountLoginResult& reply) { sc_account_login(reply); }});
    http_cs_server_info(server->id);
}

void Zan_LayerFirstLogin::http_cs_server_info(int serverId) {
    // The account login carries this id and reads it only when the version reply arrives, so it
    // must be set by then.
    Zan_ServerList::m_nSelectServerid = static_cast<uint16_t>(serverId);
    AccountService::reportServer(servers().getAccountId(), serverId);
}

void Zan_LayerFirstLogin::sc_account_login(const AccountLoginResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != AccountLoginResult::accepted) {
        // A server that the list names as under maintenance turns logins away with a result of its own.
        const ServerEntry* server = servers().getServerListByID(Zan_ServerList::m_nSelectServerid);
        // A code with its own text keeps that text even during maintenance. Only an unlisted code
        // from a server under maintenance gets the maintenance message.
        const bool known = std::ranges::any_of(
            accountLoginFailures, [&](const ResultText& each) { return each.code == reply.result; });
        if (!known && server && server->status == ServerStatus::maintenance)
            return Zan_Message::showMessage(serverUnderMaintenance);
        return Zan_Message::showResult(accountLoginFailures, reply.result);
    }

    SocketClient::getInstance()->canAutoConnect(AutoConnect::toLogin);
    // Set before any scene follows, since later windows read it: the starter pick refuses to close
    // when the role exists.
    servers().setisCreateRole(reply.hasRole == 1);
    servers().setIsShowCode(reply.inviteState == AccountLoginResult::asksForInviteCode);
    // The first missing step decides: no role leads to role creation, a role without a starter to
    // the starter pick, and with both the game loads.
    if (reply.hasRole != 1) return engine::director().replaceScene(Zan_SceneRoleCreate::scene());
    if (reply.hasStarter != 1)
        return engine::director().replaceScene(Zan_SceneStory::scene(StoryPart::starterPick));
    // Loading runs as a layer over this screen, and the pointer is kept so that another attempt
    // can remove it.
    loading_ = addChild(make<Zan_SceneLoading>());
}
