// The entrances of the line-up and of the monster list.
#pragma once

#include "Game/player/CCFunctionInterface.h"

class Vey_CommandFormation : public NSGameFunction::CCFunctionInterface {
public:
    Vey_CommandFormation() : CCFunctionInterface(FunctionType::lineUp) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// Opens at any level: the gate is the button's.
    void onEntryClicked(Node* sender) override;
};

class Vey_SpriteRoomInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_SpriteRoomInterface() : CCFunctionInterface(FunctionType::monsterList) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};
