#include "Game/login/data/AccountService.h"

#include "Common/Lookup.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/Zan_ServerList.h"
#include "engine/core/Clock.h"
#include "engine/platform/Http.h"

namespace {

constexpr int httpOk = 200;
constexpr size_t longestReplyBytes = 1 << 20;

struct OwnAccountSource {
    int source;
    std::string_view suffix;
};

constexpr OwnAccountSource ownAccountSources[] = {
    {1, ""}, {67, "&typename=mm"}, {74, "&typename=liantong"}, {92, "&typename=APP_3"}};

const OwnAccountSource* ownAccountSource() {
    return findBy(ownAccountSources, &OwnAccountSource::source, Zan_SDKManager::getInstance()->getSrcType());
}

// The pieces of a query.

std::string first(const std::string& key, std::string_view value) {
    return key + "=" + engine::escapeUrl(value);
}

std::string next(const std::string& key, std::string_view value) {
    return "&" + first(key, value);
}

std::string channel() {
    const OwnAccountSource* own = ownAccountSource();
    return std::string(own ? own->suffix : "");
}

std::string device() {
    return next("devid", OCandCppHelper::getUniString());
}

std::string version() {
    return next("version", OCandCppHelper::getVervion());
}

/// The account, its key, whatever goes between, and the moment that the key was made for.
std::string signedBy(const Account& account, const std::string& between = {}) {
    const std::string time = std::to_string(engine::now());
    return first("account", account.name) + next("loginkey", loginKey(account, time)) + between +
           next("curtime", time);
}

AccountReply replyFrom(const engine::HttpResponse& response) {
    if (response.status != httpOk) return {};
    AccountReply reply{AccountReply::unreadable, response.body};
    const std::optional<int64_t> result = reply.fields.integer("result");
    if (result && *result >= 0 && std::in_range<int>(*result)) reply.result = static_cast<int>(*result);
    return reply;
}

void request(const std::string& path, const char* tag, AccountService::Handler handler,
             std::optional<std::string> form = {}) {
    engine::http().send({.url = Zan_SDKManager::getInstance()->getLOGIN_SERVER_URL() + path,
                         .body = std::move(form),
                         .tag = tag,
                         .maxResponseBytes = longestReplyBytes},
                        [handler = std::move(handler)](const engine::HttpResponse& response) {
                            if (handler) handler(replyFrom(response));
                        });
}

/// A success that lacks what it must bring counts as unreadable.
AccountService::Handler requiring(int success, bool (*isWhole)(const JsonObject&),
                                  AccountService::Handler handler) {
    return [=](AccountReply reply) {
        if (reply.result == success && !isWhole(reply.fields)) reply.result = AccountReply::unreadable;
        handler(reply);
    };
}

bool hasServers(const JsonObject& reply) {
    return reply.text("server_list").has_value();
}

bool hasLogin(const JsonObject& reply) {
    return hasServers(reply) && reply.integer("accid") && reply.text("valid_time") &&
           reply.text("login_ticket");
}

bool hasGuest(const JsonObject& reply) {
    return !reply.text("account").value_or("").empty() && reply.text("password");
}

void requestLogin(const std::string& path, AccountService::Handler handler) {
    request(path, "get server list", requiring(AccountService::ok, hasLogin, std::move(handler)));
}

}  // namespace

void AccountReply::storeLoginOf(const Account& account) const {
    Zan_ServerList& list = *Zan_ServerList::getInstance();
    list.initList(fields);
    list.setAccount(account, std::to_string(fields.integer("accid").value_or(0)),
                    parseValue<int32_t>(fields.text("valid_time").value_or("")));
}

bool usesOwnAccounts() {
    return ownAccountSource() != nullptr;
}

namespace AccountService {

void getServerList(Handler handler) {
    const std::string source = std::to_string(Zan_SDKManager::getInstance()->getPlatForm());
    request("server_list?" + first("srctype", source) + version(), "get server list",
            requiring(ok, hasServers, std::move(handler)));
}

void logIn(const Account& account, LoginForm form, Handler handler) {
    std::string path = "baseinfo/?" + signedBy(account);
    if (form == LoginForm::stored) path += version();
    path += form == LoginForm::typed ? device() + channel() : channel() + device();
    requestLogin(path + version(), std::move(handler));
}

void logInByPath(const std::string& path, Handler handler) {
    requestLogin(path + device() + version(), std::move(handler));
}

void createGuest(Handler handler) {
    request("guest?" + first("macaddr", OCandCppHelper::getUniString()) + device() + version() + channel(),
            "guest login", requiring(guestCreated, hasGuest, std::move(handler)));
}

void create(const Account& account, const std::string& phone, Handler handler) {
    request("create/" + channel(), "acc create", std::move(handler),
            first("account", account.name) + next("password", account.credential) + next("phoneNum", phone) +
                device() + channel());
}

void changePassword(const Account& account, const std::string& newCredential, Handler handler) {
    request("change_password/?" + signedBy(account, next("newpassword", newCredential)), "get server list",
            std::move(handler));
}

void bind(const Account& guest, const Account& account, const std::string& phone, Handler handler) {
    request("bind?" + signedBy(guest) + next("newaccount", account.name) +
                next("newpassword", account.credential) + next("phoneNum", phone) + device() + channel(),
            "geuest bind", std::move(handler));
}

void reportServer(const std::string& accountId, int serverId) {
    request("select?" + first("accid", accountId) + next("serverID", std::to_string(serverId)),
            "send serverid", {});
}

void getNotice(std::function<void(const std::optional<std::string>&)> handler) {
    engine::http().send({.url = Zan_SDKManager::getInstance()->getNOTICE_SERVER_URL(),
                         .tag = "request server notice",
                         .maxResponseBytes = longestReplyBytes},
                        [handler = std::move(handler)](const engine::HttpResponse& response) {
                            handler(replyFrom(response).fields.text("notice"));
                        });
}

}  // namespace AccountService
