// The sign-up windows of the two raids between camps, Karos and Galactica: no difficulty, a rank reward
// table and the honour shop. Karos also counts down its season and shows its ranking.
#pragma once

#include "Game/raids/view/sign/RaidSignWindow.h"
#include "Game/ui/view/Countdown.h"

struct CarlosRankListReply;

class CampRaidSignWindow : public RaidSignWindow {
protected:
    explicit CampRaidSignWindow(RaidKind kind);

    void bind(LayoutBinder& layout) override;

private:
    void goSign() override;
    void onSignReply(const RaidSignResult& reply) override;
};

class Vey_LayerKarosSign : public CampRaidSignWindow {
public:
    Vey_LayerKarosSign();

    void onRankClick();

private:
    void bind(LayoutBinder& layout) override;
    void showSeason();
    void onRankList(const CarlosRankListReply& reply);

    Member<Label> season_;
    Countdown seasonCountdown_{*this};
};

class Vey_LayerGalacticaSign : public CampRaidSignWindow {
public:
    Vey_LayerGalacticaSign();
};
