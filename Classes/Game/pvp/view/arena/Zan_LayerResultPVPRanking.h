// The end of a ranked fight: the old and the new place, and what it paid.
#pragma once

#include "Game/battle/data/startBattle.h"
#include "Game/battle/view/results/ResultWindow.h"

class Zan_LayerResultPVPRanking : public ResultWindow {
public:
    explicit Zan_LayerResultPVPRanking(const BattleSetup& battle);

protected:
    explicit Zan_LayerResultPVPRanking(p_result_ranking ranking) : ranking_(std::move(ranking)) {}

    void bind(LayoutBinder& layout) override;
    void showRanks();
    bool won() const { return ranking_.result != 0; }
    virtual void onFightClicked();
    virtual void onCompareClicked();

    p_result_ranking ranking_;
    Member<Label> oldRank_, newRank_, reputation_;
    Member<Node> fightButton_, shopTip_, powerUpTip_;

private:
    Member<Label> coins_;
    Member<Node> arrow_, compareButton_;
};

/// The same on the world king's battlefield, with the streak titles that were won or broken.
class Vey_LayerResultWorldKingRanking : public Zan_LayerResultPVPRanking {
public:
    /// For the world king's window, when it shows again.
    static inline bool isEnterResultWorldKing = false;

    explicit Vey_LayerResultWorldKingRanking(const BattleSetup& battle);

private:
    void bind(LayoutBinder& layout) override;
    void showStreaks();
    /// Only the arena can be challenged again from here.
    void onFightClicked() override { leave(); }
    void onCompareClicked() override;

    Member<Node> onlyBroken_, onlyReached_, both_;
    Member<Label> brokenTitle_, brokenCoins_, reachedTitle_, reachedCoins_, bothBrokenTitle_,
        bothReachedTitle_, bothCoins_;
};
