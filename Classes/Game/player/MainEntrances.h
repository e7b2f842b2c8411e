// The entrances that only tie a function type to its button and its main window.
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

class Vey_EquipInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_EquipInterface() : CCFunctionInterface(FunctionType::equipmentList) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};

class Vey_FunctionBigWorldInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_FunctionBigWorldInterface() : CCFunctionInterface(FunctionType::worldHub) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// The hub is a page, like the home page.
    void onEntryClicked(Node* sender) override;
};
