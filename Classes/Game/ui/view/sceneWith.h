// For the windows that are a scene by themselves.
#pragma once

#include "Common/Engine.h"
#include "engine/scene/Layer.h"

inline Ref<Scene> sceneWith(Ref<Node> window) {
    const auto scene = make<Scene>();
    scene->addChild(std::move(window));
    return scene;
}
