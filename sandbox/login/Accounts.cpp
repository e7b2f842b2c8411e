// The account server: accounts, guests, the server list, and the notice for when it is down.
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Md5.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/login/data/AccountService.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Sandbox.h"
#include "sandbox/login/AccountBook.h"
#include "sandbox/login/LoginServer.h"

namespace sandbox {
namespace {

// The first account's id. Later ids count up by the book's size in AccountBook::add, so they stay
// unique only while no account is removed from the book.
constexpr uint32_t firstAccountId = 1001;
constexpr size_t latestServersKept = 4;

// Codes for calls that name an existing account: the account is looked up first, and only then is
// its key checked.
enum LoginResult { noSuchAccount = 1, wrongKey = 2 };
// Codes for a new name and password. All but unverified come from checkNewAccount; unverified is
// bindGuest's single answer for an unknown account, one that is no guest, and a wrong key.
enum NamingResult { nameTaken = 1, malformed = 2, illegalCharacters = 3, unverified = 4 };

/// All are this one process. An account has a role of its own on each.
constexpr std::pair<ServerStatus, std::string_view> gameServers[] = {
    {ServerStatus::full, "青草原野"},  {ServerStatus::maintenance, "落日峡谷"},
    {ServerStatus::full, "星砂海岸"},  {ServerStatus::fresh, "云顶雪山"},
    {ServerStatus::fresh, "晴岚之森"},
};

HttpAnswer result(int code) {
    return {format(R"({"result":%d})", code)};
}

// In the raw string \n stays a backslash and an n, which the JSON around the list turns into a
// line break between servers.
std::string serverList(const Server& server) {
    std::string list;
    // Ids are places in the table counted from 1, and isUnderMaintenance indexes by the same rule,
    // so reordering the table renumbers the servers.
    for (int id = 1; const auto& [status, name] : gameServers)
        list += format(R"(%d,%s,%d,%s,%d\n)", status, name, id++, Sandbox::host, server.gamePort());
    return list;
}

// The key is computed again from the stored login and the call's own curtime, then compared.
// Callers must check it before they change the login, since the caller signed with the old one.
bool isSignedBy(const KnownAccount& account, const HttpCall& call) {
    return call.parameter("loginkey") == loginKey(account.login, call.parameter("curtime"));
}

int checkNewAccount(AccountBook& book, const Account& account) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which the
    // bytes of a UTF-8 name can be as plain char.
    const auto isAllowed = [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '@' || c == '.';
    };
    // An empty name has to be caught here, because all_of is true for an empty range.
    if (account.name.empty() || account.credential.empty()) return malformed;
    if (!std::ranges::all_of(account.name, isAllowed)) return illegalCharacters;
    return book.find(account.name) ? nameTaken : AccountService::ok;
}

HttpAnswer listServers(Server& server, const HttpCall&) {
    return {format(R"({"result":0,"login_history":"","server_list":"%s","login_ticket":""})",
                   serverList(server))};
}

HttpAnswer logIn(Server& server, const HttpCall& call) {
    KnownAccount* account = AccountBook::of(server).find(call.parameter("account"));
    if (!account) return result(noSuchAccount);
    if (!isSignedBy(*account, call)) return result(wrongKey);

    // The old ticket is hashed into the new one, which then replaces it. The game login compares
    // ticket and expiry with the stored ones, so only those from the latest login match.
    account->ticket = GetMD5Code(account->ticket + account->login.credential + call.parameter("loginkey"));
    account->ticketValidUntil = server.now() + 7 * secondsPerDay;
    std::string history;
    // Joins the ids with commas and no leading one: servers 3 and 1 give "3,1".
    for (const uint16_t id : account->latestServers) history += format(history.empty() ? "%d" : ",%d", id);
    return {format(R"({"result":0,"accid":%d,"valid_time":"%d","login_history":"%s","server_list":"%s",)"
                   R"("login_ticket":"%s"})",
                   account->id, account->ticketValidUntil, history, serverList(server), account->ticket)};
}

// A device that already has a guest account gets the stored name and credential back, so repeated
// calls add nothing.
HttpAnswer createGuest(Server& server, const HttpCall& call) {
    AccountBook& book = AccountBook::of(server);
    const std::string device = call.parameter("devid");
    KnownAccount* guest =
        findIf(book.accounts, [&](auto& one) { return one.login.isGuest && one.device == device; });
    if (!guest) {
        // The dash keeps the name from those that players may register.
        const std::string name = format("guest-%d", firstAccountId + book.accounts.size());
        // The name uses the same sum as the id that add assigns: with three accounts in the book,
        // the guest is guest-1004 and its id 1004.
        guest = &book.add({name, GetMD5Code(format("%s %s %d", name, device, server.now())), true});
        guest->device = device;
    }
    return {format(R"({"result":%d,"account":"%s","password":"%s"})", AccountService::guestCreated,
                   guest->login.name, guest->login.credential)};
}

HttpAnswer create(Server& server, const HttpCall& call) {
    AccountBook& book = AccountBook::of(server);
    const Account account{call.parameter("account"), call.parameter("password")};
    const int code = checkNewAccount(book, account);
    if (code == AccountService::ok) book.add(account);
    return result(code);
}

HttpAnswer changePassword(Server& server, const HttpCall& call) {
    KnownAccount* account = AccountBook::of(server).find(call.parameter("account"));
    if (!account) return result(noSuchAccount);
    if (!isSignedBy(*account, call)) return result(wrongKey);
    account->login.credential = call.parameter("newpassword");
    return result(AccountService::passwordChanged);
}

// Only the login is replaced. The id stays, and the game login names the player after id and
// server, so the guest's roles carry over to the new account.
HttpAnswer bindGuest(Server& server, const HttpCall& call) {
    AccountBook& book = AccountBook::of(server);
    KnownAccount* guest = book.find(call.parameter("account"));
    if (!guest || !guest->login.isGuest || !isSignedBy(*guest, call)) return result(unverified);
    const Account account{call.parameter("newaccount"), call.parameter("newpassword")};
    const int code = checkNewAccount(book, account);
    if (code == AccountService::ok) guest->login = account;
    return result(code);
}

HttpAnswer selectServer(Server& server, const HttpCall& call) {
    const auto accountId = parseValue<uint32_t>(call.parameter("accid"));
    KnownAccount* account = findBy(AccountBook::of(server).accounts, &KnownAccount::id, accountId);
    if (!account) return result(noSuchAccount);
    const auto serverId = parseValue<uint16_t>(call.parameter("serverID"));
    std::vector<uint16_t>& latest = account->latestServers;
    // Removing the id before putting it in front avoids duplicates: choosing 3 from 1, 2, 3, 4
    // gives 3, 1, 2, 4, and choosing 5 instead gives 5, 1, 2, 3.
    std::erase(latest, serverId);
    latest.insert(latest.begin(), serverId);
    // Without the min, resize would pad a short list with zeros, which would show up in the login
    // history.
    latest.resize(std::min(latest.size(), latestServersKept));
    return result(AccountService::ok);
}

HttpAnswer tellNotice(Server&, const HttpCall&) {
    return {R"({"notice":"帐号服务器正在维护，预计半小时后恢复。"})"};
}

}  // namespace

// The range test comes first to guard the index; 0 and ids beyond the table count as not under
// maintenance.
bool isUnderMaintenance(uint16_t serverId) {
    return serverId >= 1 && serverId <= std::size(gameServers) &&
           gameServers[serverId - 1].first == ServerStatus::maintenance;
}

// In an empty book the order fixes the ids: 1001, 1002 and 1003.
void AccountBook::start(Player&) {
    for (const char* sample : {"veteran", "new", undecidedAccount})
        add(Account::withPassword(sample, samplePassword));
}

// Doesn't look for duplicate names; callers do that first. The reference holds only until the next
// add, which may move the vector's elements.
KnownAccount& AccountBook::add(Account login) {
    return accounts.emplace_back(firstAccountId + static_cast<uint32_t>(accounts.size()), std::move(login));
}

// Compares names exactly, including case, and gives null if there is none.
KnownAccount* AccountBook::find(const std::string& accountName) {
    return findIf(accounts, [&](const KnownAccount& one) { return one.login.name == accountName; });
}

void serveAccounts(Server& server) {
    // std::ref makes the bound handler refer to the one server instead of holding a copy, so the
    // server must outlive its routes.
    const auto route = [&server](const char* path, auto* handler) {
        server.route(path, std::bind_front(handler, std::ref(server)));
    };
    route("/server_list", listServers);
    route("/baseinfo/", logIn);
    route("/guest", createGuest);
    route("/create/*", create);
    route("/change_password/", changePassword);
    route("/bind", bindGuest);
    route("/select", selectServer);
    route("/notice", tellNotice);
}

}  // namespace sandbox
