// A boss of the Twins raid close up: its blood, the aircraft of the players inside it, the war's clock,
// and the attack.
#pragma once

#include "Game/raids/data/TwinsMessages.h"
#include "Game/raids/view/boss/BossFightPanel.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerTwinsFight : public Zan_LayerWindow {
public:
    explicit Vey_LayerTwinsFight(int bossID);

protected:
    void bind(LayoutBinder& layout) override;

private:
    static constexpr size_t places = 10;

    Vey_Twins_Mine* boss() const;
    void showInvincibility();
    void updatePlayer();
    void ResetShow();
    void showClock();
    void onAttack(const TwinsAttackReply& reply);
    void onUpdate();
    void toEnd();

    void onCloseClick();
    void onFightClick();

    int bossID_;
    TwinsBossState lastState_{};
    bool fightStarted_ = false;
    bool leaving_ = false;
    BossFightPanel panel_;
    Member<Label> clock_;
    Member<Sprite> myNature_;
    Member<Node> invincible_, partyHolder_;
    std::array<Member<Node>, places> places_;
};
