// The race during its sign-up: the time left, the sign-up button or the word that the player is signed
// up, the automatic sign-up for the races to come, and the last champion.
#pragma once

#include "Game/pvp/race/data/RaceMessages.h"
#include "Game/pvp/race/view/RaceFrontWindow.h"
#include "Game/ui/PendingRequest.h"

class Vey_LayerPerfectRaceApply : public RaceFrontWindow {
public:
    Vey_LayerPerfectRaceApply();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    void updateTime();
    void onSignClicked();
    void onAutoSignClicked();
    void sc_race_sign(const RaceSignReply& reply);
    void onAutoSignReply(uint8_t result);
    void sc_race_info(const RaceInfoReply& reply);

    Member<MenuItem> auto_;
    Member<Label> timeTitle_, time_, signed_, lastKingName_;
    Member<Node> sign_, lastKing_;
    PendingRequest signing_;
};
