// The VIP privileges, a level to a page, and how much more must be paid for the next level.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerVipInfo : public Zan_LayerWindow {
public:
    Zan_LayerVipInfo();

    /// Page i tells the privileges of VIP level i + 1.
    int getPage() const { return page_; }
    bool detailExist(int page) const { return page >= 0 && static_cast<size_t>(page) < texts_.size(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void turn(int by);

    std::vector<std::string> texts_;
    int page_ = 0;
    Member<Node> container_, left_, right_;
    Member<Label> title_, nextVipDistance_;
};
