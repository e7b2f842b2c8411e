// The trainer's skins: composed from a material, raised stage by stage, worn and taken off.
#include "Common/Lookup.h"
#include "Game/player/data/SkinMessages.h"
#include "Game/player/data/SkinTables.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Talents.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

const SkinTables& skinTables() {
    static const SkinTables tables = SkinTables::load();
    return tables;
}

// The saved state is the SkinInfo reply itself, so what is stored here is what the client is sent.
struct Wardrobe : SkinInfoReply {
    static constexpr auto name = "skins";

    /// The veteran has begun on the first skin of their sex.
    void start(Player& player) {
        if (!player.isVeteran()) return;
        const auto* first = findIf(skinTables().skins,
                                   [&](const auto& skin) { return skin.second.type == trainer(player).sex; });
        // The pair is skin id and stage. Without a skin for the trainer's sex the wardrobe stays
        // empty.
        if (first) skins = {{first->first, 1}};
    }

    // Gives null for a skin that isn't owned. The pointer leads into the skins list, so don't keep
    // it past an addition to that list.
    Vey_RoleSKinInfo* find(int32_t skinID) { return findBy(skins, &Vey_RoleSKinInfo::skinID, skinID); }
};

SkinComposeResult compose(Player& player, const SkinCompose& request) {
    auto& wardrobe = player.state<Wardrobe>();
    const auto* skin = valueAt(skinTables().skins, request.value);
    const auto* recipe = valueAt(skinTables().recipes, request.value);
    if (!skin || !recipe) return {3};
    if (skin->type != trainer(player).sex) return {4};
    if (wardrobe.find(request.value)) return {2};
    // Taking the material is both the last test and the payment, so a skin that is unknown, of the
    // other sex or already owned costs nothing.
    if (!takeItem(player, static_cast<uint16_t>(recipe->materialID),
                  static_cast<uint32_t>(recipe->materialNum)))
        return {1};
    // A new skin is at stage 0, which brings no gains yet, since skinGains counts from stage 1.
    wardrobe.skins.push_back({request.value, 0});
    return {skinSuccess};
}

// Stages are raised one at a time. For a skin at stage 2, a request for 2 or less is answered 5, a
// request for 4 or more that the table knows is answered 2, and only 3 goes on to the materials.
SkinActivateResult activate(Player& player, const SkinActivate& request) {
    Vey_RoleSKinInfo* skin = player.state<Wardrobe>().find(request.skinID);
    const auto* stage = skinTables().findStage(request.skinID, request.stageID);
    if (!skin) return {3};
    if (!stage) return {6};
    if (request.stageID <= skin->stageID) return {5};
    if (request.stageID > skin->stageID + 1) return {2};
    // All materials are counted in a first pass and taken in a second; with a single pass, a lack
    // of the second material would already have cost the first. An id of 0 marks an unused place.
    // std::cmp_less compares correctly even if one side is signed and the other not.
    for (const auto& [id, num] : stage->materials) {
        if (id != 0 && std::cmp_less(countItem(player, static_cast<uint16_t>(id)), num)) return {1};
    }
    for (const auto& [id, num] : stage->materials) {
        if (id != 0) takeItem(player, static_cast<uint16_t>(id), static_cast<uint32_t>(num));
    }
    skin->stageID = request.stageID;
    // The new stage changes what skinGains returns, so the line-up must be restated after the
    // stage is stored.
    restateLineUp(player, true);
    return {skinSuccess};
}

SkinEquipResult equip(Player& player, const SkinEquip& request) {
    auto& wardrobe = player.state<Wardrobe>();
    if (!wardrobe.find(request.value)) return {1};
    // Wearing is for looks here: skinGains adds up all owned skins, so no restating of the line-up
    // is needed.
    wardrobe.wornSkinID = request.value;
    return {skinSuccess};
}

SkinEquipDownResult takeOff(Player& player, const SkinEquipDown&) {
    // A worn id of 0 means no skin. The exchange clears it and reports the old one in a single
    // step, so a second request is answered 1.
    if (std::exchange(player.state<Wardrobe>().wornSkinID, 0) == 0) return {1};
    return {skinSuccess};
}

}  // namespace

// Gains add up over stages as well as skins: a skin at stage 3 brings those of stages 1, 2 and 3.
// The gain is read from the stage's description, and a stage that is absent or describes no team
// gain is passed over.
std::map<int, int> skinGains(Player& player) {
    std::map<int, int> gains;
    for (const Vey_RoleSKinInfo& owned : player.state<Wardrobe>().skins) {
        for (int stage = 1; stage <= owned.stageID; ++stage) {
            const auto* unlocked = skinTables().findStage(owned.skinID, stage);
            if (const auto gain = unlocked ? teamGainOf(unlocked->des) : std::nullopt)
                gains[gain->first] += gain->second;
        }
    }
    return gains;
}

// Gives 0 when no skin is worn.
int32_t wornSkin(Player& player) {
    return player.state<Wardrobe>().wornSkinID;
}

void serveSkins(Server& server) {
    server.answer([](Player& player, const SkinInfo&) -> SkinInfoReply { return player.state<Wardrobe>(); });
    server.answer(compose);
    server.answer(activate);
    server.answer(equip);
    server.answer(takeOff);
}

}  // namespace sandbox
