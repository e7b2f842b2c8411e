// What the bag's rows and the shop's goods cards ask of the homeland about its seeds and recipes.
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/view/compose/Vey_LayerHomelandCompose.h"
#include "Game/items/view/bagFeatures.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/homelandRecipes.h"

// False also when the homeland entrance is not found, so a caller needs no check of its own first.
bool isHomelandSeed(uint16_t typeId) {
    const auto* homeland = findEntrance<Vey_HomeLandInterface>();
    return homeland && homeland->getConfigure().querySeedByTypeID(typeId);
}

bool canComposeInHomeland(uint16_t typeId) {
    const auto* homeland = findEntrance<Vey_HomeLandInterface>();
    return homeland && homeland->canCompose(typeId);
}

bool homelandPresent() {
    return findEntrance<Vey_HomeLandInterface>() != nullptr;
}

// An empty result covers both a homeland that is not there and a type without a recipe, and a
// caller cannot tell the two apart. A recipe whose needNum is 0 still gives a value.
std::optional<uint16_t> homelandRecipeNeed(uint16_t typeId) {
    const auto* homeland = findEntrance<Vey_HomeLandInterface>();
    const Vey_HomeSteadComposeData* recipe = homeland ? homeland->getComposeDataByTypeID(typeId) : nullptr;
    return recipe ? std::optional(recipe->needNum) : std::nullopt;
}

Ref<Zan_LayerWindow> homelandComposeWindow(uint64_t itemUid) {
    return make<Vey_LayerHomelandCompose>(itemUid);
}
