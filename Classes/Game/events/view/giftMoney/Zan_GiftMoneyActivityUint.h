// One round of the gift money: its state, the lines of what it pays back, and the button that collects it.
#pragma once

#include "Game/events/data/RebateMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_GiftMoneyActivityUint : public Zan_LayerWindow {
public:
    Zan_GiftMoneyActivityUint();

    /// Draws the round of that id; a round the event no longer has leaves the row as it was.
    void setActivityID(uint8_t rebateID);
    uint8_t getActivityID() const { return rebateID_; }
    Size getSize() const;

private:
    static constexpr int lineCount = 3;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void setStatus(Zan_DataRebateItem::Status status);
    void setRebateInfoByIndex(const Zan_DataRebateInfo& line, int index);
    void onGetRewardClicked();
    void sc_activity_rebate_get_reward(const ActivityRebateRewardResult& reply);

    Member<Node> size_;
    Member<Label> status_, name_;
    Member<MenuItem> collect_;
    std::array<Member<Node>, lineCount> lines_, icons_;
    std::array<Member<Label>, lineCount> lineNames_;
    uint8_t rebateID_ = 0;
};
