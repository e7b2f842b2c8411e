// What one exploration brought. In automatic mode, whichever of the two closes last explores again.
#pragma once

#include "Game/player/view/profile/RoleLevelUpPanel.h"
#include "Game/pve/data/ExploreMessages.h"
#include "Game/pve/data/Zan_ExplorerData.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// The experience and the coins. It takes every touch, and leaves when its animation ends.
class Zan_LayerAdventureReward : public Zan_LayerWindow {
public:
    Zan_LayerAdventureReward(const ExploreOneResult& result, bool foundOne, RoleBeforeLevelUp before);

    void onEnter() override;
    void onExit() override;
    /// Nothing under it is reachable while it shows, the back key included: it closes by itself, and
    /// what comes next (a levy, a level-up, the next exploration) depends on that.
    bool onBackKey() override { return true; }

private:
    void bind(LayoutBinder& layout) override;
    void setCrit(int multiplier);
    void onAnimationOver();

    bool hasNext_;
    RoleBeforeLevelUp before_;
    Member<Label> roleExp_, gerExp_, coins_;
    Member<Sprite> critDigit_;
    Member<Node> crit_, full_;
};

/// Shows the prize of a levy, and collects it.
class Zan_LayerAdventureCollectReward : public Zan_LayerWindow {
public:
    Zan_LayerAdventureCollectReward(const Zan_ExplorerData& encounter, RoleBeforeLevelUp before);

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void showPrize(const Zan_ExplorerData& encounter);
    void cs_explore_collect();
    void sc_explore_scollect(const ExploreCollectResult& reply);
    /// The animation or the reply is done. After both, automatic mode goes on by itself.
    void finishStep();
    void onCommitClicked();

    uint16_t chapterId_;
    RoleBeforeLevelUp before_;
    int stepsLeft_ = 2;
    Member<Node> card_;
    Member<Label> description_, name_;
};
