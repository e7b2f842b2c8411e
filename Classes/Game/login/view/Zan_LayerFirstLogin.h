// The login screen over the title picture: the account, the chosen server and the start button. It logs
// in at the account server, then at the game server, and goes on as that one's reply says.
#pragma once

#include "Common/bridge/Zan_SDKManager.h"
#include "Game/login/data/AccountService.h"
#include "Game/login/view/GameLogin.h"
#include "Game/login/view/ServerLabels.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerFirstLogin : public Zan_LayerWindow, private SdkLoginDelegate {
public:
    /// Whether the screen opens the login of a channel's SDK by itself.
    enum class SdkLogin { start, skip };

    explicit Zan_LayerFirstLogin(SdkLogin sdkLogin = SdkLogin::start);
    ~Zan_LayerFirstLogin() override;

    /// Asks for the servers without an account.
    void cs_http_getServerList();
    void onAppAccountLogin(const Account& account);
    /// Zan_ServerList holds a fresh login: shows its account and its preselected server.
    void onLoginSuccess();
    /// The channel's SDK has refused the player: it is opened again, and the screen waits for it.
    void onSdkLoginFail();
    void setServerID(int id);

private:
    struct Panels {
        bool account = false;
        bool server = false;
        bool guest = false;
    };

    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void loadAccount();
    void startSdkLogin();

    void showPanels(Panels shown);
    void showAccountName();
    void showPreselectedServer();

    void onLoginClicked();
    void onClickServerList();
    void open(Ref<Zan_LayerWindow> window);

    // The account server.
    /// Keeps the screen busy behind a wait box until the handler that it answers is called.
    AccountService::Handler awaitReply(void (Zan_LayerFirstLogin::*handler)(const AccountReply&),
                                       float seconds = Zan_Message::usualWaitSeconds);
    void onServerListReply(const AccountReply& reply);
    void onAccountReply(const AccountReply& reply);
    void onLoginFail();
    void onGusetLoginStart();
    void onGuestReply(const AccountReply& reply);
    void onLoginWithPath(const std::string& path, const std::string& sdkUserId) override;
    void onHttpMsgRecv(const AccountReply& reply);
    void onGuestOrSdkLoginFail(int result);

    // The game server.
    void cs_version();
    void http_cs_server_info(int serverId);
    void sc_account_login(const AccountLoginResult& reply);

    Member<Node> controls_, accountPanel_, serverPanel_, guestPanel_;
    Member<Label> accountName_;
    ServerLabels server_;

    GameLogin gameLogin_;
    Weak<Node> loading_;
    Account account_;
    SdkLogin sdkLogin_;
    int shownServerId_ = 0;
    bool started_ = false;
    bool hasServerList_ = false;
    /// The account server has been asked, and the start button does nothing.
    PendingRequest busy_;
};
