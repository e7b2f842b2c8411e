// The loading picture behind which the game logs in again after a reconnect.
#pragma once

#include "Common/Engine.h"
#include "engine/scene/Layer.h"

class Zan_SceneReconnect : public Layer {
public:
    static Ref<Scene> scene();

private:
    void init() override;
    void toReconnect();
};
