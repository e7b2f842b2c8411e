// The daily, level and title rewards: the reward due now on top with its button, and the whole table
// below. One window and one row, told apart by a description.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/events/data/RewardBarRules.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct RewardWindowKind {
    DailyRewardKind kind;
    std::string_view title;
    std::string_view windowLayout, panelLayout, rowLayout;
    /// "itemIcon%d" and "itemDesc%d", or the like, of the top panel.
    std::string_view panelIcon, panelText;
    std::string_view rowIcon, rowText;
    int slots;
    const std::vector<RewardTemplete>& (*table)();
};

class RewardWindow : public Zan_LayerWindow {
public:
    void onEnter() override;
    void onExit() override;

protected:
    explicit RewardWindow(const RewardWindowKind& kind);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showRows();
    void onClaimed(const DailyDrawResult& reply);

    const RewardWindowKind& kind_;
    Member<Node> container_, panelHolder_, get_, gotAlready_, signHead_, panelSlots_, daySlot_;
    Member<Button> getButton_;
    Member<Label> title_, curLevel_, curName_, curRank_;
    std::array<Member<Node>, 3> icons_;
    std::array<Member<Label>, 3> texts_;
    RowList rows_;
    DueReward due_;
    /// The reward on show when the claim went out.
    DueReward claimed_;
};

class Zan_LayerDailyReward : public RewardWindow, public Voiced<Voice::dailyReward> {
public:
    Zan_LayerDailyReward();
};

class Zan_LayerLevelReward : public RewardWindow {
public:
    Zan_LayerLevelReward();
};

class Zan_LayerTitleReward : public RewardWindow {
public:
    Zan_LayerTitleReward();
};

/// A row of a reward window's table.
class RewardWindowRow : public Zan_LayerWindow {
protected:
    RewardWindowRow(const RewardWindowKind& kind, const RewardTemplete& reward, int row);

private:
    void bind(LayoutBinder& layout) override;

    const RewardWindowKind& kind_;
    std::array<Member<Node>, 3> icons_;
    std::array<Member<Label>, 3> texts_;
    Member<Label> day_, level_, rank_, name_;
};

class Zan_LayerDailyRewardUnit : public RewardWindowRow {
public:
    Zan_LayerDailyRewardUnit(const RewardTemplete& reward, int row);
};

class Zan_LayerLevelRewardUnit : public RewardWindowRow {
public:
    explicit Zan_LayerLevelRewardUnit(const RewardTemplete& reward);
};

class Zan_LayerTitleRewardUnit : public RewardWindowRow {
public:
    explicit Zan_LayerTitleRewardUnit(const RewardTemplete& reward);
};

/// Puts a reward's icon into a slot, and its name and count under it. Hides a slot without one.
void showRewardSlot(Node& holder, Label& text, const RewardTempleteValue* reward);
