// The version check and account login on the game server, which the first login and a reconnect share.
#pragma once

#include "Common/net/Messaging.h"
#include "Game/login/data/LoginMessages.h"
#include "Game/ui/Zan_Message.h"

class GameLogin : private MessageListener {
public:
    struct Steps {
        /// The account login is about to be sent. Optional.
        std::function<void()> onVersionAccepted;
        /// Shown when the client is too old; its button leads back to the update check.
        Confirm updateBox;
        std::function<void(const AccountLoginResult&)> onResult;
    };

    /// Connects, if need be, to the socket client's server, and logs Zan_ServerList's account in there.
    void cs_version(Steps steps);

private:
    void sc_version(const VersionCheckResult& reply);
    void cs_account_login();
    void sc_account_login(const Partial<AccountLoginResult>& reply);

    Steps steps_;
};
