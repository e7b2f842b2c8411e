// The world boss that goes round four phases: waiting, preparation, the fight and the reward box.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/pve/view/bosses/BossScreen.h"

class Zan_NodeNanMan : public BossScreen, public Voiced<Voice::nanMan> {
public:
    Zan_NodeNanMan();

private:
    void init() override;
    void bind(LayoutBinder& layout) override;
    void onStateKnown() override;
    void onResetWnd() override;
    void showPhase() override;
    void showBoss(bool arrived);
    void showBox();
    void showFight();

    void OnGetRewardClick();
    void sc_open_box(const NanManOpenBoxResult& reply);

    Member<Node> waiting_, hpPanel_, bossPanel_, bossEffect_, comingEffect_, rewardPanel_, failure_,
        reinforcements_;
    Member<Sprite> bossCard_;
    Member<MenuItem> box_;
    Member<Label> phaseCaption_;
    Ref<Node> readyBox_, shutBox_;
    bool stateKnown_ = false;
    /// Each state that arrives during the fight starts at most one automatic fight.
    bool freshFightState_ = false;
};
