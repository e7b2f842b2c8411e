// The account server's accounts, which the game server consults for tickets.
#pragma once

#include "Game/player/data/Account.h"
#include "sandbox/Server.h"

namespace sandbox {

struct KnownAccount {
    uint32_t id = 0;
    Account login;
    /// The device of a guest, which gets the same account again.
    std::string device;
    /// Most recent first.
    std::vector<uint16_t> latestServers;
    /// From the last login at the account server.
    std::string ticket;
    uint32_t ticketValidUntil = 0;

    void fields(auto& io) {
        io(id, login.name, login.credential, login.isGuest, device, latestServers, ticket, ticketValidUntil);
    }
};

struct AccountBook {
    static constexpr auto name = "accounts";
    /// Of the sample accounts: "veteran", "new", and this one, whose role has yet to pick its starter.
    static constexpr auto undecidedAccount = "undecided";
    static constexpr auto samplePassword = "sample";

    std::vector<KnownAccount> accounts;

    /// It is saved as a player is, under a name that no account can have.
    static AccountBook& of(Server& server) {
        return server.player("#", Profile::newcomer).state<AccountBook>();
    }

    KnownAccount& add(Account login);
    KnownAccount* find(const std::string& accountName);

    void start(Player&);
    void fields(auto& io) { io(accounts); }
};

}  // namespace sandbox
