// The line-up as a pop-up before a campaign fight. It only changes the order.
#pragma once

#include "Game/monsters/view/lineup/LineUpWindow.h"

class Vey_LayerAbsolvedTeam : public LineUpWindow {
public:
    Vey_LayerAbsolvedTeam();

    bool onTouchBegan(const Touch& touch) override;

private:
    void onCloseClicked() override { popLayer(Reset::no); }
};
