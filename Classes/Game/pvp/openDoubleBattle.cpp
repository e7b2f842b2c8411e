/*
 * Opens the double battle's city or rank list in place of the main scene's current layer; without
 * a running main scene the calls do nothing.
 */
#include "Game/pvp/data/openDoubleBattle.h"

#include "Game/pvp/view/doublebattle/Vey_LayerDoubleBattleCity.h"
#include "Game/pvp/view/doublebattle/Vey_LayerDoubleBattleRankList.h"
#include "Game/ui/view/MainSceneLayer.h"

void openDoubleBattleHub() {
    if (MainSceneLayer* main = MainSceneLayer::running())
        main->replaceMainLayer(make<Vey_LayerDoubleBattleCity>());
}

void openDoubleBattleRankList() {
    if (MainSceneLayer* main = MainSceneLayer::running())
        main->replaceMainLayer(make<Vey_LayerDoubleBattleRankList>());
}
