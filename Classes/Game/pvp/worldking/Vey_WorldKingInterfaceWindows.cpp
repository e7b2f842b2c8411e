/*
 * Builds the battlefield's windows and, after an info or sign-up reply, swaps the matching one
 * into the main scene. Except for the entry dialog, each window gets this interface as its data
 * source before it is initialised.
 */
#include "Game/pvp/view/PvpBanners.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/pvp/worldking/view/Vey_LayerWorldKingMain.h"
#include "Game/pvp/worldking/view/WorldKingDialogs.h"

namespace {

template <class Window>
Ref<Zan_LayerWindow> initialised(Vey_WorldKingInterface& source) {
    auto window = make<Window>();
    // The source goes in first, so that initWindow can already use it; if either step refuses, the
    // result is null.
    if (!window->setDataSource(&source) || !window->initWindow()) return nullptr;
    return window;
}

}  // namespace

Ref<Zan_LayerWindow> Vey_WorldKingInterface::createEntryDialog() {
    return make<Vey_NodeWorldWarEntry>();
}

Ref<Zan_LayerWindow> Vey_WorldKingInterface::createFunctionDialog() {
    return initialised<Vey_LayerWorldKingMain>(*this);
}

Ref<Zan_LayerWindow> Vey_WorldKingInterface::createJoinDialog() {
    return initialised<Vey_LayerWorldKingJoin>(*this);
}

Ref<Zan_LayerWindow> Vey_WorldKingInterface::createGuessDialog() {
    return initialised<Vey_LayerWorldKingGuess>(*this);
}

void Vey_WorldKingInterface::goMainLayer() {
    // A refresh leaves the present window standing, since the reply has already updated the state.
    if (direction_ == WorldKingDirection::refresh) return logInfo("返回");
    replaceMainSceneSubLayer(createFunctionDialog());
}

void Vey_WorldKingInterface::goSignLayer() {
    if (direction_ == WorldKingDirection::refresh) return logInfo("返回");
    replaceMainSceneSubLayer(createJoinDialog());
}
