// A row of an activity's page: what it gives, or for an exchange what it costs as well, how many draws are
// left, and the button that draws it. A row whose options are to be picked opens the picker first.
#pragma once

#include "Game/events/data/ActivityMessages.h"
#include "Game/events/data/ActivityRules.h"
#include "Game/ui/Zan_MessageList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerEventUnit : public Zan_LayerWindow {
public:
    Zan_LayerEventUnit(int pageType, bool picking);

    Size getUnitSize() const;
    /// Draws the row; it does nothing while the activity is not in the list.
    void setActivityAndUnit(int activityID, int drawID);

private:
    /// What the costs ask of the purse and the bag.
    void onStoresChanged() override { showState(); }
    void bind(LayoutBinder& layout) override;
    void placeIcons(const Zan_MoneyEevntUnit& unit);
    void fillIconSlot(int slot, const ActivityEntry& entry);
    void onClickCollect();
    void sendDraw();
    void onDrawn(const ActivityDrawResult& reply);
    void showState();
    void showExchangeState(const Zan_MoneyEevntUnit& unit);
    Zan_MessageDetails gainsOf(const std::vector<ActivityEntry>& gains) const;

    Member<Node> container_, size_;
    Member<Label> drawsLeft_, drawsTitle_, text_, pickText_;
    Member<MenuItem> collect_;
    std::array<Member<Label>, activitySlotCount> names_;
    std::array<Member<Node>, activitySlotCount> icons_;
    std::array<Member<Node>, activitySlotCount - 1> covers_;
    ActivityPage pageType_;
    bool picking_;
    uint16_t activityID_ = 0;
    uint16_t drawID_ = 0;
    /// From the row's draw until its reply.
    bool awaiting_ = false;
    /// What an exchange shows when it is made.
    Zan_MessageDetails prepared_;
};
