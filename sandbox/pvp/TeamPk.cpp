#include "Game/pvp/data/TeamPkMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Server.h"
#include "sandbox/player/Townsfolk.h"

namespace sandbox {
namespace {

constexpr uint8_t freeDraws = 3;

Vey_3v3MatchMember memberOf(const Townsperson& person) {
    return {person.roleId, person.fightPower, person.isMale, person.title,
            person.head,   person.level,      person.name};
}

/// The match is always open.
TeamPkOpen standing(Player& player, const TeamPkInfo&) {
    const Vey_3v3MatchMember self = memberOf(asTownsperson(player));
    const auto other = [](size_t index) { return memberOf(townsperson(index)); };
    return {.fightPower = self.fightPower,
            .rank = player.isVeteran() ? 12u : 0u,
            .score = player.isVeteran() ? 1860u : 0u,
            .refreshSelf = freeDraws,
            .refreshOther = freeDraws,
            .selfTeam = {self, other(14), other(19)},
            .otherTeam = {other(13), other(16), other(21)},
            .closeTime = player.now() + 2 * secondsPerHour};
}

}  // namespace

void serveTeamPk(Server& server) {
    server.answer([](Player&, const TeamPkNewStatus&) { return TeamPkNewStatusReply{.isOpen = true}; });
    server.answer(standing);
}

}  // namespace sandbox
