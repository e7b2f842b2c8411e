// The publisher's splash, which leads to the title picture.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_SceneStart : public Zan_LayerWindow {
public:
    Zan_SceneStart();

    static Ref<Scene> scene();
};
