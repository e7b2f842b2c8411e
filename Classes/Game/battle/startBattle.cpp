/*
 * Stamps the kind on the record, builds the battle scene from the setup and puts it on top of the
 * running scene.
 */
#include "Game/battle/data/startBattle.h"

#include "Game/battle/view/scenes/Zan_SceneGame.h"
#include "Game/ui/view/sceneWith.h"
#include "engine/scene/Director.h"

void startBattle(FightKind kind, BattleSetup battle) {
    constexpr float slideSeconds = 0.2f;
    battle.fight.fightKind = kind;
    logInfo("battle of kind {}, {}", static_cast<int>(kind), battle.fight.won() ? "won" : "lost");
    // Read now, because the next line moves `battle` into the scene.
    const bool slides = battle.slideIn;
    const Ref<Scene> scene = sceneWith(make<Zan_SceneGame>(std::move(battle)));
    engine::director().pushScene(scene);
    // Only a replacement slides.
    if (slides) engine::director().replaceScene(scene, slideSeconds);
}
