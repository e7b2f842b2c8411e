// The monsters that could be the partner in one slot, under the one who is.
#pragma once

#include "Game/items/view/rows/RowListWindow.h"

class Zan_LayerGerAidList : public RowListWindow {
public:
    /// The slot counts from 0.
    explicit Zan_LayerGerAidList(int slot);

    void cs_ger_standup(uint64_t uid);
    void cs_ger_dequeue(uint64_t uid);

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;
    uint8_t position() const { return static_cast<uint8_t>(slot_ + 1); }

    int slot_;
    Member<Node> partnerHolder_;
};
