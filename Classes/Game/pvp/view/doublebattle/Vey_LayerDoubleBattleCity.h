// The double battle's hub: the season, the player's tier and progress, the tries, the party to sign up
// with, and the match that the server pushes once it has fought it.
#pragma once

#include "Game/pvp/data/DoubleBattleMessages.h"
#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeDoubleBattleRankIcon;

class Vey_LayerDoubleBattleCity : public Zan_LayerWindow {
public:
    Vey_LayerDoubleBattleCity();

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    void showSeason();
    void showTier();
    void showTries();
    void onSignClick();
    void onBuyClick();
    void onRewardClick();
    void playMatch(const DoubleMatchFight& match);

    Member<Label> count_, season_, score_;
    Member<ProgressTimer> bar_;
    Member<Node> rank_, matching_, noTier_, reward_, barBack_, levelEffect_;
    Member<Sprite> buttonWord_;
    Member<MenuItem> rewardButton_;
    Weak<Vey_NodeDoubleBattleRankIcon> badge_;
    Countdown season_countdown_{*this};
};
