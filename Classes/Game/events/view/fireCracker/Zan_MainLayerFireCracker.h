// The fire cracker's page of the all-events screen: the countdown, the price and its discount, the three
// tiers over the server's set-offs, the player's own, and the buttons to set off, rank, read the rules and
// claim. Its rank and rule dialogs open over the whole screen.
#pragma once

#include "Game/events/data/FireCrackerMessages.h"
#include "Game/events/view/treasure/Zan_GuiKingStoreHouseItems.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

namespace engine {
class ProgressTimer;
}

class Zan_MainLayerFireCracker : public Zan_LayerWindow {
public:
    /// The tag of its dialogs on the all-events screen, which a page change closes.
    static constexpr int dialogTag = 10086;

    Zan_MainLayerFireCracker();
    ~Zan_MainLayerFireCracker() override;

private:
    static constexpr size_t tiers = 3;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void updateTime();
    void updateSetoffNumber();
    void updatePrice();
    void updateDiscount();
    void onSetOff(const FireCrackerSetOffResult& reply);
    void onRewardClaimed(const FireCrackerGetRewardResult& reply);
    void openDialog(const Ref<Zan_LayerWindow>& dialog);

    Member<Label> serverTimes_, selfTimes_, currentPrice_, originalPrice_, timeLeft_, timeDesc_, returnGold_;
    Member<Sprite> firecracker_, underline_;
    Member<engine::ProgressTimer> bar_;
    Member<Node> currentPriceNode_, originalPriceNode_, getRewardNode_, priceCostNode_;
    Member<Button> getReward_;
    std::array<Member<Node>, tiers> opens_, closes_;
    std::array<Member<Label>, tiers> discountLabels_, countLabels_;
    std::array<CStatusButton, tiers> marks_;
};

/// The top list of the set-offs.
class Zan_LayerFireCrackerRank : public Zan_LayerWindow {
public:
    Zan_LayerFireCrackerRank();

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> area_;
    RowList list_;
};

class Zan_LayerFireCrackerRuleDetail : public Zan_LayerWindow {
public:
    Zan_LayerFireCrackerRuleDetail() { loadLayout("ccbfiles/gui_fire_help.ccbi"); }

private:
    void bind(LayoutBinder& layout) override {
        layout.button("onCloseClick", [this] { removeFromParent(); });
    }
};
