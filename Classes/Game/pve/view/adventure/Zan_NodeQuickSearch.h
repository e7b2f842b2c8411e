// The explore button. It spends the player's tries, and offers more when there are none.
#pragma once

#include "Game/player/view/profile/RoleLevelUpPanel.h"
#include "Game/pve/data/ExploreMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_NodeQuickSearch : public Zan_LayerWindow {
public:
    static constexpr int tag = 109;

    /// `onSearch` runs whenever an exploration has been asked for.
    explicit Zan_NodeQuickSearch(std::function<void()> onSearch);

    void onActivityClicked();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;

    void cs_explore_one();
    void cs_explore_all();
    void sc_explore_one(const ExploreOneResult& reply);
    void sc_explore_all(const ExploreAllResult& reply);
    void beginExploring(float waitSeconds);
    void endExploring();

    std::function<void()> onSearch_;
    Ref<Node> find_, buy_;
    /// As they were when the request left.
    RoleBeforeLevelUp before_;
    size_t heldBefore_ = 0;
};
