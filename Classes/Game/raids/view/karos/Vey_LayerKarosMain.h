// The Karos raid's map: the mines that the two camps rob and hold, every player's aircraft, the two camps'
// bases, the score, the clock, and the panel of the own aircraft while it waits to be reborn. The player
// of the second camp sees the map turned round, so that his own base is at the bottom too.
#pragma once

#include "Game/raids/view/cartoons/RaidCartoons.h"
#include "Game/raids/view/map/RaidMapWindow.h"

#include "Game/raids/data/KarosMessages.h"

class Vey_LayerKarosMain : public RaidMapWindow, public RaidPreparationHost {
public:
    Vey_LayerKarosMain();

    /// The own aircraft is inside this mine: ask for the rob window.
    void goInRes(int8_t mineID);
    void RemoveEffect() override;

protected:
    void bind(LayoutBinder& layout) override;

private:
    bool turned() const;
    void buildBases();
    void buildMines();
    void buildAircraft();
    void buildRelivePanel();
    void tikctime();
    void toShowEffect();
    void onUpdate();
    void onWarEnd(const CarlosWarEnd& push);

    Member<Label> clock_, rebornCount_, ourMines_, enemyMines_, ourGas_, enemyGas_;
    Member<Node> rebornOur_, rebornEnemy_, craftHolder_;
    Ref<Node> relive_;
    Weak<RaidAircraft> reliveCraft_;
};
