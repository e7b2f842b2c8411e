// The dialogs of the own field: the seed choice, with every seed and what it yields at the player's level,
// and the reminder of what unlocking a machine needs. Both hand the choice to the field screen.
#pragma once

#include "Game/homeland/data/HomeSteadTables.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"

class Vey_HomeLandInterface;

class Vey_LayerHomeLandChooseSeed : public Vey_FunctionMainWnd {
public:
    Vey_LayerHomeLandChooseSeed(Vey_HomeLandInterface& homeland, int number);

    void onSeedSelected(uint16_t seedTypeID);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Vey_HomeLandInterface& homeland_;
    int number_;
    Member<Node> coinRow_, reputationRow_;
};

/// One seed: free, bought, or taken from the bag.
class Vey_NodeHomeLandSeed : public Zan_LayerWindow {
public:
    Vey_NodeHomeLandSeed(const Vey_HomeLandSeedCfg& seed, bool keepsTutorialAnchors);

    void setProduct(uint32_t yield);
    /// Asks before a seed that must be bought.
    void showPayConfirm();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onSeedSelectClicked();
    void onComformCallBack();

    const Vey_HomeLandSeedCfg seed_;
    std::string name_;
    int64_t count_ = 0;
    Member<Node> free_, pay_, have_;
    Member<Label> price_, count_label_, product_;
    Member<Sprite> icon_, frame_, productIcon_;
};

class Vey_LayerUnLockMachineRemind : public Vey_FunctionMainWnd {
public:
    Vey_LayerUnLockMachineRemind(Vey_HomeLandInterface& homeland, int number);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onComformClicked();

    Vey_HomeLandInterface& homeland_;
    int number_;
    Member<Label> diamonds_, level_;
};
