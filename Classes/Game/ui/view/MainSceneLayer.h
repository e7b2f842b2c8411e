// The base of the main scene's layer, by which the window framework knows that scene from the others.
#pragma once

#include "Game/ui/RunningScene.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "engine/scene/Director.h"

class MainSceneLayer : public Zan_LayerWindow {
public:
    /// Null while another scene runs.
    static MainSceneLayer* running() {
        const Scene* scene = engine::runningScene();
        return scene ? scene->getChildByTag<MainSceneLayer>(Tag::mainScene) : nullptr;
    }
};
