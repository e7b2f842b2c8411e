/*
 * Builds the championship's two windows, the entry and the main one, afresh on each call.
 */
#include "Game/pvp/data/Vey_Championship.h"
#include "Game/pvp/view/arena/ArenaWindows.h"

Ref<Zan_LayerWindow> Vey_Championship::createEntryDialog() {
    return make<Vey_ChampionshipEntryDialog>();
}

Ref<Zan_LayerWindow> Vey_Championship::createFunctionDialog() {
    return make<Vey_ChampionshipFunctionDialog>();
}
