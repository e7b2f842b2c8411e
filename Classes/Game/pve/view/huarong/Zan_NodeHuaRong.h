// A Hua Rong run under way: the floor's three routes, the buffs that courage buys, and the automatic battle,
// which tells a fight's outcome without playing it.
#pragma once

#include "Game/pve/data/HuaRongMessages.h"
#include "Game/pve/view/huarong/HuaRongWindow.h"

class Zan_NodeHuaRong : public HuaRongWindow {
public:
    Zan_NodeHuaRong();

    void onEnter() override;

private:
    template <class T>
    using PerRoute = std::array<Member<T>, Zan_EventData2::routes>;

    void bind(LayoutBinder& layout) override;
    void bindAutoBattle(LayoutBinder& layout);
    void onResetWnd() override;
    void showNumbers();
    void showRoute(size_t route);
    void showEndings();

    // Routes count from 0.

    void onRouteClick(size_t route);
    void fight(size_t route);
    void sc_fight_result(const HronFightResult& reply);
    void onStanding(const HronStanding& standing);
    void showLostFight();

    void onAutoBattleClick();
    void chooseAutoRoute(size_t route);
    void stepTarget(int steps);
    void onAutoBattleOk();

    void onBuffClick();
    void closeBuffPanel();
    void onBuffBought();
    void onBackClick();

    PerRoute<Label> routeMorale_, routeDrop_;
    PerRoute<Node> routeBoss_;
    PerRoute<MenuItem> autoRoutes_;
    Member<Label> floor_, morale_, attackBonus_, lifeBonus_;
    /// A layout may leave these out.
    Member<Label> targetLabel_, autoLives_, autoMorale_, autoFloor_;
    Member<Sprite> difficulty_;
    Member<MenuItem> autoButton_;
    Weak<Node> buffPanel_, passReward_;

    std::optional<size_t> autoRoute_;
    int32_t courageTarget_ = 0;
    uint16_t foughtDungeon_ = 0;
    /// The last fight was lost, and the player has not been told yet.
    bool lost_ = false;
    /// A purchase keeps that news back for one redraw.
    bool bought_ = false;
    /// A lost automatic fight, until the standing comes.
    std::optional<sc_fight> lostFight_;
};
