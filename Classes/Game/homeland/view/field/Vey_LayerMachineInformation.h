// A growing machine at a glance: a copy of it that only displays, its seed and crop, and what the harvest
// will bring with every bonus (the pet, friends' energy, the home's buildings, the union). The owner may
// uproot it; a visitor adds energy once its rest is over.
#pragma once

#include "Game/homeland/data/Vey_HomeSteadData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"

class Vey_HomeLandInterface;

class Vey_LayerMachineInformation : public Vey_FunctionMainWnd {
public:
    Vey_LayerMachineInformation(Vey_HomeLandInterface& homeland, Vey_HomeSteadData& stead, int number);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;

    /// Null while the machine is not unlocked.
    Vey_HomeSteadMachine* record() const;
    void showMachine();
    void showSeed();
    void showProduct();
    void showButtons();
    void onAddEngeryClicked();

    Vey_HomeLandInterface& homeland_;
    Vey_HomeSteadData& stead_;
    int number_;
    int64_t baseProduct_ = 0;

    Member<Node> machineHolder_, protected_, unAddEnergy_, monsterNode_, technologyRow_;
    Member<Sprite> seedIcon_, itemFrame_, productIcon_, productItemIcon_, monsterCard_;
    Member<Label> itemName_, itemProduct_, monsterPercent_, energyPercent_, buildingPercent_, countDown_,
        technologyPercent_, totalProduct_, technologySum_, coolDown_;
    Member<Node> uproot_, addEnergy_;
};
