// The pop-up of one dungeon on its chapter's map: what it costs and pays, and the ways to take it on.
#pragma once

#include "Game/pve/data/Zan_DungeonData.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerDoungenDetail : public Zan_LayerWindow {
public:
    explicit Vey_LayerDoungenDetail(Zan_DungeonData dungeon);

private:
    void bind(LayoutBinder& layout) override;
    void showBoss();
    void showRewards();
    void onResetWnd() override;
    void showExtraExp(std::optional<int64_t> extra);

    void onFightClick();
    void onSweepClick();
    void onGoSweepClick();

    /// As of the last redraw; the map has the live record.
    Zan_DungeonData dungeon_;
    int64_t shownExp_ = 0;

    Member<Sprite> boss_;
    Member<Label> name_;
    Member<Label> level_;
    std::array<Member<Node>, 3> stars_;
    Member<Label> tries_;
    Member<Label> cost_;
    Member<Sprite> expIcon_;
    Member<Label> exp_;
    Member<Label> coins_;
    Member<Label> extraExp_;
    Member<Label> worldLevel_;
    std::array<Member<Node>, 2> drops_;
    Member<Button> fightButton_;
    Member<Node> sweepButton_;
    Member<Label> sweepable_;
    Member<Node> notSweepable_;
};
