// The game server's version check and account login.
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/login/data/LoginMessages.h"
#include "sandbox/login/AccountBook.h"
#include "sandbox/login/LoginServer.h"
#include "sandbox/login/RoleProgress.h"

namespace sandbox {
namespace {

constexpr uint16_t underMaintenance = 6;

/// The sample players are the same on every server.
Player& playerOf(Server& server, const KnownAccount& account, uint16_t serverId) {
    const std::string& name = account.login.name;
    if (const std::optional<Profile> sample = profileNamed(name)) return server.player(name, *sample);
    Player& player = server.player(format("%d-%d", account.id, serverId), Profile::newcomer);
    if (name == AccountBook::undecidedAccount) player.state<RoleProgress>().hasRole = true;
    return player;
}

AccountLoginResult admit(Session& session, Player& player, uint16_t serverId) {
    if (serverId != 0) player.state<LoginServer>().id = serverId;
    // Only the loading layer asks for the bag, and by then every manager listens.
    player.server().logIn(session, player, ItemBagRequest::id);
    const RoleProgress& progress = player.state<RoleProgress>();
    return {AccountLoginResult::accepted, progress.hasRole, progress.hasStarter,
            AccountLoginResult::asksForInviteCode};
}

AccountLoginResult logIn(Server& server, Session& session, const AccountLogin& request) {
    // One whom the host has logged in directly has no ticket to reconnect with.
    if (request.ticket.empty() && session.player())
        return admit(session, *session.player(), request.serverId);

    const KnownAccount* account =
        findBy(AccountBook::of(server).accounts, &KnownAccount::id, request.accountId);
    if (!account || account->login.name != request.accountName || account->ticket != request.ticket ||
        account->ticketValidUntil != request.validTime) {
        return {AccountLoginResult::wrongKey};
    }
    if (server.now() > account->ticketValidUntil) return {AccountLoginResult::expiredKey};
    // The server is closed to everyone while it is maintained; the login has no result of its own for that.
    if (isUnderMaintenance(request.serverId)) return {underMaintenance};
    return admit(session, playerOf(server, *account, request.serverId), request.serverId);
}

}  // namespace

void serveGameLogin(Server& server) {
    server.answer([](Session&, const VersionCheck&) {
        return VersionCheckResult{VersionCheckResult::Result::accepted};
    });
    server.answer(
        [&server](Session& session, const AccountLogin& request) { return logIn(server, session, request); });
}

}  // namespace sandbox
