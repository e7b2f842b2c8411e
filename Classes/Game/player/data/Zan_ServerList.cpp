/*
 * Turns the account server's reply, either JSON or text split by "&", into the server list, the
 * recently used ids and the login ticket, then preselects a server. The small parsers each consume
 * the front of a shared string_view, so their calls must follow the order of the fields. Both
 * initList overloads fill servers_ and latestIds_ before setSelectInfo, which reads them.
 */
#include "Game/player/data/Zan_ServerList.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/text/JsonObject.h"
#include "Common/xml/Zan_XmlNode.h"

namespace {

constexpr size_t commasPerServer = 4;

/// Takes the text before the separator, and the separator, off the front. Without one it takes all.
std::string_view take(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // The extra 1 is the separator; min covers its absence. "7,8" yields "7" and leaves "8", which
    // then yields "8" and leaves nothing.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    return piece;
}

size_t takeCount(std::string_view& text) {
    // A negative count becomes 0, as the cast would otherwise make it huge.
    return static_cast<size_t>(std::max<int64_t>(parseInteger(take(text, ',')), 0));
}

std::vector<int32_t> readIds(std::string_view text, size_t most) {
    std::vector<int32_t> ids;
    while (!text.empty() && ids.size() < most) ids.push_back(parseValue<int32_t>(take(text, ',')));
    return ids;
}

/// "status,name,id,ip,port"
std::optional<ServerEntry> takeServer(std::string_view& text) {
    // Tests the text still unread, so it has to run before the take that relies on a comma. The
    // argument is the message to log.
    const auto lacksComma = [&text](std::string_view field) {
        if (text.find(',') != text.npos) return false;
        logInfo("{}", field);
        return true;
    };
    ServerEntry server{.status = parseValue<ServerStatus>(take(text, ','))};
    if (lacksComma("列表name 数据错误")) return std::nullopt;
    server.name = take(text, ',');
    if (lacksComma("列表id 数据错误")) return std::nullopt;
    server.id = parseValue<int32_t>(take(text, ','));
    if (lacksComma("列表ip 数据错误")) return std::nullopt;
    server.ip = take(text, ',');
    // The last server needs no line break, since take then uses up the rest.
    server.port = parseValue<int32_t>(take(text, '\n'));
    return server;
}

std::vector<ServerEntry> readServers(std::string_view text, size_t count) {
    if (count == 0) logInfo("server list num error.");
    std::vector<ServerEntry> servers;
    while (servers.size() < count) {
        std::optional<ServerEntry> server = takeServer(text);
        // A broken entry ends the reading, but the servers before it are kept.
        if (!server) break;
        servers.push_back(std::move(*server));
    }
    return servers;
}

}  // namespace

void Zan_ServerList::initList(const JsonObject& reply) {
    const std::string servers = reply.text("server_list").value_or("");
    latestIds_ = readIds(reply.text("login_history").value_or(""), SIZE_MAX);
    // This reply carries no count, so commas give it: two servers have 8, and 9 / 4 is 2. Empty
    // text gives 1 / 4, which is 0.
    servers_ = readServers(servers, (std::ranges::count(servers, ',') + 1) / commasPerServer);
    std::ranges::stable_sort(servers_, std::greater(), &ServerEntry::id);
    loginTicket_ = reply.text("login_ticket").value_or("");
    setIsGuest(false);
    setSelectInfo();
}

void Zan_ServerList::initList(std::string_view body) {
    // The first part is dropped. After the next two, whatever remains is the ticket, even if it
    // contains "&".
    take(body, '&');
    std::string_view latest = take(body, '&');
    std::string_view servers = take(body, '&');
    const size_t latestCount = takeCount(latest);
    const size_t serverCount = takeCount(servers);
    latestIds_ = readIds(latest, latestCount);
    servers_ = readServers(servers, serverCount);
    loginTicket_ = body;
    setSelectInfo();
}

void Zan_ServerList::setSelectInfo() {
    const ServerEntry* server = getPreselectedServer();
    logInfo("serverID:{}", server ? server->id : noServer);
    // With an empty list the earlier choice stays.
    if (server) m_nSelectServerid = static_cast<uint16_t>(server->id);
}

// The result points into servers_, so the next initList invalidates it. With 3, 9 and 5 listed, a
// last used 5 gives 5, but an unlisted 7 gives 9.
const ServerEntry* Zan_ServerList::getPreselectedServer() const {
    if (servers_.empty()) return nullptr;
    if (const ServerEntry* latest = getServerListByID(getLatestServerIDByIndex(0))) return latest;
    return &*std::ranges::max_element(servers_, {}, &ServerEntry::id);
}

const ServerEntry* Zan_ServerList::getServerListByID(int id) const {
    return findBy(servers_, &ServerEntry::id, id);
}

const ServerEntry* Zan_ServerList::getServerListByIndex(int index) const {
    return elementAt(servers_, index);
}

int Zan_ServerList::getLatestServerIDByIndex(int index) const {
    const int32_t* id = elementAt(latestIds_, index);
    return id ? *id : noServer;
}

std::string Zan_ServerList::getNowServerName() const {
    const ServerEntry* server = getServerListByID(m_nSelectServerid);
    return server ? server->name : " ";
}

void Zan_ServerList::setAccount(Account account, std::string accountId, int32_t validTime) {
    // Replaces the guest flag too, as that is part of the account.
    account_ = std::move(account);
    accountId_ = std::move(accountId);
    validTime_ = validTime;
}
