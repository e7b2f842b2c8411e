// What a sweep paid: a row for each run, one after another. It can be closed once the last has shown.
#pragma once

#include "Game/pve/data/CampaignMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Widget.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_NodeSweepUnit : public Widget {
public:
    /// The index counts from 0.
    Zan_NodeSweepUnit(const p_reward& reward, int index);

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> run_;
    Member<Label> exp_;
    Member<Label> coins_;
    std::array<Member<Label>, 6> drops_;
};

class Zan_LayerSweep : public Zan_LayerWindow {
public:
    explicit Zan_LayerSweep(std::vector<SweepReward> rewards);

    /// Runs when the window closes. Pass it through `guarded(this, ...)`.
    void setCallBack(std::function<void()> onClose) { onClose_ = std::move(onClose); }

private:
    void bind(LayoutBinder& layout) override;
    void showNextRow();
    void showOver();
    void onCloseClick();

    Member<Node> holder_;
    Member<Label> warning_;
    Member<Node> overLine_;
    Member<Node> end_;
    Member<Menu> menu_;
    RowList list_;
    std::vector<SweepReward> rewards_;
    int shown_ = 0;
    std::function<void()> onClose_;
};
