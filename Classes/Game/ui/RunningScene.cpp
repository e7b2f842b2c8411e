/*
 * Looks a tag up on the running scene; false without one.
 */
#include "Game/ui/RunningScene.h"

#include "Common/Engine.h"
#include "engine/scene/Director.h"

bool runningSceneHas(int tag) {
    const Scene* scene = engine::runningScene();
    return scene && scene->getChildByTag(tag);
}
