// What stands at each stop of the bounty map: a boss, and its reward box. Both hide until the boss is open.
#pragma once

#include "Game/pve/data/BountyTables.h"
#include "Game/ui/view/Widget.h"

/// Asks whether to buy a challenge, or says why none can be bought. The pattern takes the price.
void offerBountyChallenge(std::string title, std::string_view pattern);

class Vey_NodeBountyDungeon : public Widget {
public:
    explicit Vey_NodeBountyDungeon(const Vey_BountyUnitInfo& boss);

    void redraw();
    Node* getShowSprite() const;

private:
    void bind(LayoutBinder& layout) override;
    void showBoss(const Vey_BountyUnitInfo& boss);
    void onDungeonClick();
    void onBattleClick();

    Member<MenuItem> button_;
    Member<Label> name_;
    Member<Node> figure_;
    Member<Node> deadMark_;
    Member<Node> fightPanel_;
    Member<Node> glowHolder_;
    std::array<Member<Node>, 3> particles_;
    Ref<Timelines> timelines_;
    int16_t bossId_;
    /// Only a boss that was seen alive has a death to play.
    enum class Seen { nothing, alive, dead } seen_ = Seen::nothing;
};

class Vey_NodeBountyBox : public Widget {
public:
    explicit Vey_NodeBountyBox(Vey_BountyUnitInfo boss);

    void redraw();
    Node* getShowSprite() const;

private:
    void bind(LayoutBinder& layout) override;
    void onRewardClick();

    Member<MenuItem> box_;
    Vey_BountyUnitInfo boss_;
    bool earned_ = false;
    bool claimed_ = false;
};
