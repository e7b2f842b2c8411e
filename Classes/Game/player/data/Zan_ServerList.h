// What the account server said of the game servers and of the account, and what the game server's login
// reply added. It outlives the managers of a login.
#pragma once

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Game/player/data/Account.h"

class JsonObject;

/// Any other value reads as full.
enum class ServerStatus : int32_t { maintenance = 1, fresh = 2, full = 3 };

struct ServerEntry {
    std::string name;
    int32_t id = 0;
    std::string ip;
    int32_t port = 0;
    ServerStatus status = ServerStatus::full;
};

class Zan_ServerList : public Singleton<Zan_ServerList> {
public:
    static constexpr int noServer = -1;
    /// The server chosen for the game login. It keeps its value across logins.
    static inline uint16_t m_nSelectServerid = 0;

    /// Replaces the lists and the ticket, clears the guest flag and preselects a server.
    void initList(const JsonObject& reply);
    /// The same from a body of four parts between "&", which keeps its order and the guest flag.
    void initList(std::string_view body);

    const std::vector<ServerEntry>& getServers() const { return servers_; }
    /// The servers that the account used last, most recent first. They need not be listed.
    const std::vector<int32_t>& getLatestServerIDs() const { return latestIds_; }
    const ServerEntry* getServerListByID(int id) const;
    const ServerEntry* getServerListByIndex(int index) const;
    int getLatestServerIDByIndex(int index) const;
    /// The one used last if it is listed, or else the newest. Null for an empty list.
    const ServerEntry* getPreselectedServer() const;

    int getNowServerID() const { return m_nSelectServerid; }
    /// One space when that server is not listed.
    std::string getNowServerName() const;

    void setAccount(Account account, std::string accountId, int32_t validTime);
    const Account& getAccount() const { return account_; }
    /// Decimal.
    const std::string& getAccountId() const { return accountId_; }
    int32_t getValidTime() const { return validTime_; }
    const std::string& getLoginTicket() const { return loginTicket_; }
    bool getIsGuest() const { return account_.isGuest; }
    void setIsGuest(bool isGuest) { account_.isGuest = isGuest; }

    /// Whether the account already has a role on the chosen server.
    bool getisCreateRole() const { return hasRole_; }
    void setisCreateRole(bool hasRole) { hasRole_ = hasRole; }
    /// Whether role creation asks for an invite code.
    bool getIsShowCode() const { return showsCode_; }
    void setIsShowCode(bool shows) { showsCode_ = shows; }
    const std::string& getInviteCode() const { return inviteCode_; }
    void setInviteCode(std::string code) { inviteCode_ = std::move(code); }

private:
    void setSelectInfo();

    std::vector<ServerEntry> servers_;
    std::vector<int32_t> latestIds_;
    std::string loginTicket_;
    Account account_;
    std::string accountId_;
    int32_t validTime_ = 0;
    std::string inviteCode_;
    bool showsCode_ = false;
    bool hasRole_ = false;
};
