// The way into the Hua Rong run: the time until it opens, and the carousel of the four difficulties.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/growth/view/enchant/Zan_LayerCireCleChange.h"
#include "Game/pve/view/PhaseCountdown.h"
#include "Game/pve/view/huarong/HuaRongWindow.h"

class Zan_LayerHuaRong : public HuaRongWindow, public Voiced<Voice::huaRong> {
public:
    Zan_LayerHuaRong();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void buildCarousel();
    void select(uint8_t difficulty);

    void onBattleClick();
    void fixDifficulty(uint8_t difficulty);
    void start();
    void showStage();

    Member<Node> active_, notActive_, goOn_, noRun_;
    /// The carousel's left end, front and right end.
    std::array<Member<Node>, 3> marks_;
    std::array<Member<Node>, HuaRongTables::stars> stars_;
    Member<Label> timeLeft_;
    /// Of the figure that was read last.
    Member<Sprite> card_;
    std::vector<Ref<Sprite>> cards_;
    Weak<Zan_LayerCireCleChange> carousel_;
    PhaseCountdown countdown_{*this};
    uint8_t difficulty_ = 1;
};
