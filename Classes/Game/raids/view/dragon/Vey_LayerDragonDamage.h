// The damage ranking of a Dragon war, and the reward boxes that a victory leaves beside it: the first box
// opens at once, the others for the diamonds they cost.
#pragma once

#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/view/dragon/DragonWindows.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// The players of the war, by their damage.
class DragonDamageList {
public:
    /// `ownByKey` tells the own row by the player's key, as the manager has it; else by the role id alone.
    void show(Node* holder, bool ownByKey);

private:
    RowList rows_;
    /// Said where the ranking has no one yet, as before the player's first fight of the raid.
    Ref<Node> noneYet_;
};

class Vey_LayerDragonDamage : public Zan_LayerWindow {
public:
    explicit Vey_LayerDragonDamage(int raid);

protected:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

private:
    int raid_;
    DragonDamageList list_;
    Member<Node> content_;
};

class Vey_LayerDragonReward : public Zan_LayerWindow {
public:
    explicit Vey_LayerDragonReward(DragonRewardMode mode);

    void setData(std::span<const Vey_DragonReward> boxes);

protected:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

private:
    static constexpr size_t boxCount = 3;

    void onRewardClick(int index);
    void goBuyReward();
    void onOpened(const BossRaidOpenBoxReply& reply);
    void onCloseClick();

    DragonRewardMode mode_;
    std::vector<Vey_DragonReward> boxes_;
    int opening_ = 0;
    int awaiting_ = 0;
    DragonDamageList list_;
    Member<Node> content_;
    std::array<Member<Label>, boxCount> names_;
    std::array<Member<MenuItem>, boxCount> images_;
    std::array<Member<Label>, boxCount - 1> costs_;
    Member<Label> closeCaption_;
};
