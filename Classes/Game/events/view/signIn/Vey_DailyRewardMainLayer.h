// The month's sign-in: a grid of the days' rewards, today's to take with a tap, a bar of the days signed,
// and a row of boxes that open as the days add up.
#pragma once

#include "Game/events/data/SignInRules.h"
#include "Game/events/data/Vey_DailyRewardDataManager.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_DailyRewardMainLayer : public Zan_LayerWindow {
public:
    Vey_DailyRewardMainLayer();

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showBoxes(const std::vector<Vey_SingleSignReward>& boxes);
    void openBox(int item);

    Member<Node> slots_, normalRow_, shortRow_, dailyOnly_;
    Member<Label> progress_;
    Member<ProgressTimer> bar_;
    std::array<Member<MenuItem>, 11> boxItems_;
    RowList grid_ = RowList::grid(signSlotsPerRow);
    int percentShown_ = 0;
    bool scrolled_ = false;
};

/// A day's slot of the sign-in, with its first reward.
class Vey_NodeDailyReward : public Zan_LayerWindow {
public:
    Vey_NodeDailyReward(const Vey_SingleSignReward& slot, DailyRewardStatus status);

    void setIsInSumRewardNode(bool inBox);

private:
    void bind(LayoutBinder& layout) override;
    void onIconClick();

    Member<Sprite> icon_, frame_;
    Member<Label> count_, day_;
    Member<Node> canGet_, taken_, dayNode_, countNode_;
    uint8_t dayNumber_ = 0;
    DailyRewardStatus status_;
    std::optional<RewardTempleteValue> reward_;
};

/// The cumulative reward that the days signed work towards, with their progress and its claim. Nothing opens
/// it.
class Vey_NodeSumDailyRewardUnit : public Zan_LayerWindow {
public:
    Vey_NodeSumDailyRewardUnit();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Member<MenuItem> commit_;
    Member<Label> progress_;
    std::array<Member<Node>, 3> icons_;
    uint8_t signCount_ = 0;
};
