// The discount window of one activity: for a recharge, the target, the progress and the reward; for an
// exchange, what it costs and what it gives. Both count down and can be told not to open again.
#pragma once

#include "Game/rewards/data/ActivityEntry.h"
#include "Game/shop/data/DiscountMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerDiscount : public Zan_LayerWindow {
public:
    /// Null for an activity of another type.
    static Ref<Vey_LayerDiscount> create(const p_activity_unit& activity);
    explicit Vey_LayerDiscount(const p_activity_unit& activity);

    /// At most so many of a list are shown.
    static constexpr size_t mostEntries = 6;

private:
    using MakeIcon = Ref<Node> (*)(const ActivityEntry& entry);

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void updateTime();
    void showPayPage();
    void showExchangePage();
    void showEntries(Node& area, RowList& list, Node& menu, std::vector<ActivityEntry> entries,
                     MakeIcon make);
    void onNoTipClick();
    void onPayClicked();
    void onExchangeClicked();
    bool isPay() const { return activity_.type == DiscountType::pay; }
    void close() { popLayer(Reset::no); }

    p_activity_unit activity_;
    bool noTip_ = false;
    RowList gains_ = RowList::horizontal(), costs_ = RowList::horizontal();
    Member<Node> gainArea_, costArea_, timesNode_, menu1_, menu2_;
    Member<Label> number_, title_, time_, times_;
    Member<Button> exchange_, pay_;
    Member<MenuItem> noTipCheck_;
};
