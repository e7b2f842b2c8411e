// The town: the page that the main scene shows while no feature is open. A new one is built for each visit.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"

class Vey_LayerHome : public Vey_FunctionMainWnd {
public:
    Vey_LayerHome();

    /// The union's button, for windows whose "join" leads there. May be null.
    Node* getWarEntry() const;

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;
    void initFunctions();
    /// Which of the bounty's kinds is on, from 1.
    void showBounty(int kind);
    void showLocks();

    /// By function type.
    std::map<int, Member<Node>> anchors_;
    Member<Node> union_, chat_, discount_;
    Member<Label> fightPower_;
    Member<Node> friendMark_, friendText_, mailMark_, goldenEgg_;
    std::array<Member<Node>, 3> bountyMarks_;
    /// The padlocks of the features that open at a level.
    struct Locks {
        Member<Node> book, enchant, doubleBattle, bounty, karos, dragon, galactica;
    } locks_;
};
