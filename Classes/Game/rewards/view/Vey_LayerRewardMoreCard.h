// The result of composing: a row of big cards, with a mark for a lucky extra.
#pragma once

#include "Game/rewards/data/Vey_RewardDataDetail.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerRewardMoreCard : public Zan_LayerWindow {
public:
    explicit Vey_LayerRewardMoreCard(const std::vector<Vey_RewardDataDetail>& products);

    /// Runs on the commit button. Pass it through `guarded(this, ...)`.
    void setTarget(std::function<void()> onCommit) { onCommit_ = std::move(onCommit); }
    void setCritVisable(bool visible) { crit_->setVisible(visible); }

private:
    void bind(LayoutBinder& layout) override;
    void onCommitClicked();

    Member<Node> cards_;
    Member<Node> crit_;
    std::function<void()> onCommit_;
};
