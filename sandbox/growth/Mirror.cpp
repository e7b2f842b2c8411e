// The mirror: for diamonds it offers another kind of the same star, which the player takes or leaves.
#include "Common/Lookup.h"
#include "Game/items/data/ComposeMessages.h"
#include "Game/monsters/data/GerRules.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// The saved state is the reply itself, so GerMirrorInfo is answered by returning it. The costs are
// in diamonds, the first for lowestStar and the next two for the stars above it.
struct Mirror : GerMirrorInfoReply {
    static constexpr auto name = "mirror";
    void start(Player&) { costs = {100, 300, 800}; }
};

GerMirrorConvertResult convert(Player& player, const GerMirrorConvert& request) {
    auto& mirror = player.state<Mirror>();
    const GerData* monster = findMonster(player, request.uid);
    if (!monster) return {3};
    // One offer is open at a time: another monster must wait until commit has closed it. The same
    // monster may be converted again, which costs the price again and replaces the offer.
    if (mirror.oldGerUID != 0 && mirror.oldGerUID != request.uid) return {5};

    const int star = gerTables().templates.at(monster->typeID).star;
    // A star outside the three priced ones finds no cost and ends in answer 4. All such tests
    // precede the payment.
    const uint32_t* cost = elementAt(mirror.costs, star - Mirror::lowestStar);
    const uint16_t offer = randomMonsterKind(player, star, monster->typeID);
    if (!cost || offer == 0 || isExperienceGerType(monster->typeID)) return {4};
    if (!spend(player, Currency::diamonds, *cost)) return {2};
    mirror.oldGerUID = request.uid;
    mirror.newGerTID = offer;
    return {GerMirrorConvertResult::converted, offer};
}

GerMirrorCommitResult commit(Player& player, const GerMirrorCommit& request) {
    auto& mirror = player.state<Mirror>();
    // Both fields are cleared before the choice is looked at, so the offer is gone whether it is
    // taken, left or fails, and a repeated commit can't use it twice. The diamonds are not
    // returned.
    const GerData* found = findMonster(player, std::exchange(mirror.oldGerUID, 0));
    const uint16_t offer = std::exchange(mirror.newGerTID, 0);
    if (request.choice != MirrorChoice::replace) return {GerMirrorCommitResult::abandoned};
    if (!found) return {GerMirrorCommitResult::failed};
    // The copy is needed because found points at the monster that the next line removes. Only its
    // rank and level pass to the new one.
    const GerData old = *found;
    takeMonsters(player, {old.gerID});
    return {GerMirrorCommitResult::replaced, giveMonster(player, offer, old.quallity, old.level)};
}

}  // namespace

void serveMirror(Server& server) {
    server.answer(
        [](Player& player, const GerMirrorInfo&) -> GerMirrorInfoReply { return player.state<Mirror>(); });
    server.answer(convert);
    server.answer(commit);
}

}  // namespace sandbox
