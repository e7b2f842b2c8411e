// A new account's trainer, its starter and the story's demo fight.
#include "Common/Lookup.h"
#include "Game/login/data/RoleCreationMessages.h"
#include "Game/login/data/RoleNames.h"
#include "Game/login/data/Starters.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/login/RoleProgress.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// The one name that is reported as in use; other players' names are not compared.
constexpr std::string_view veteranName = "云雀";

// Shared by the name check and create, so both give the same verdict. Any fault other than an
// illegal name is reported as a wrong length.
uint8_t judge(std::string_view name) {
    switch (faultOfRoleName(name)) {
        case NameFault::none: return name == veteranName ? RoleCreation::nameInUse : RoleCreation::done;
        case NameFault::illegal: return RoleCreation::illegalCharacters;
        default: return RoleCreation::wrongLength;
    }
}

// Nothing is stored until both checks have passed, so a refused name leaves the player free to try
// another.
AccountCreateResult create(Player& player, const AccountCreate& request) {
    RoleProgress& progress = player.state<RoleProgress>();
    if (progress.hasRole) return {RoleCreation::hasRole};
    if (const uint8_t result = judge(request.name); result != RoleCreation::done) return {result};
    progress.hasRole = true;
    trainer(player).name = request.name;
    trainer(player).sex = request.sex;
    return {RoleCreation::done};
}

// Needs a role first, and gives one starter per player. hasStarter is set only after the choice is
// found among the starters on offer, so a wrong choice doesn't use up the gift.
RoleSelectGerResult giveStarter(Player& player, const RoleSelectGer& request) {
    RoleProgress& progress = player.state<RoleProgress>();
    if (!progress.hasRole) return {RoleSelectGerResult::unknownError};
    if (progress.hasStarter) return {RoleSelectGerResult::alreadyReceived};
    const std::vector<Starter> starters = loadStarters();
    if (!findBy(starters, &Starter::typeID, request.value)) return {RoleSelectGerResult::notOffered};
    progress.hasStarter = true;
    giveMonster(player, request.value);
    return {RoleSelectGerResult::done};
}

// The three stars are fixed and don't depend on how the fight goes. Role progress is neither
// checked nor changed.
RoleDemoFightReply fightDemo(Player& player, const RoleDemoFight&) {
    const FightSide wildOnes = sideOf({randomMonsterKind(player, 2), randomMonsterKind(player, 2)});
    return {RoleDemoFightReply::fought, makeFight(ownSide(player), wildOnes, true), {.stars = 3}};
}

}  // namespace

void serveRoleCreation(Server& server) {
    // This check reserves nothing, which is why create judges the name again.
    server.answer(
        [](Player&, const RoleNameCheck& request) { return RoleNameCheckResult{judge(request.value)}; });
    server.answer(create);
    server.answer(giveStarter);
    server.answer(fightDemo);
}

}  // namespace sandbox
