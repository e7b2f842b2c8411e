// The Twins raid's map: four bosses that wander between the homes, two big ones, the party's aircraft
// chasing them, and a panel of every boss's blood.
#pragma once

#include "Game/raids/view/map/RaidMapWindow.h"

class Vey_LayerTwinsMain : public RaidMapWindow {
public:
    Vey_LayerTwinsMain();

    /// The own aircraft is inside this boss: its fight.
    void goInRes(int bossID);

protected:
    void bind(LayoutBinder& layout) override;

private:
    static constexpr int bosses = 6;

    void updateBossInfo(int bossID);
    /// Hides the aircraft inside the boss; answers whether it opened the boss's fight.
    bool toGoInRes(int bossID);
    void onUpdate();
    void showInvincibility();
    void onDamageClicked();

    std::array<RaidBossLine, bosses> panels_;
    Member<Label> clock_;
    Member<Sprite> myNature_;
    Member<Node> smallInfo_, bigInfo_;
};
