// The list of what a box can hold.
#pragma once

#include "Game/player/data/Zan_RewardData.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerKingBoxInfo : public Zan_LayerWindow {
public:
    enum class Source { kingTreasure, turnTable, vipShop };

    /// In the VIP shop the index is the VIP level, and the key is the goods' shell.
    explicit Zan_LayerKingBoxInfo(uint16_t boxIndex, Source source = Source::kingTreasure, int32_t key = 0);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    std::vector<PropInfo> contents() const;

    Member<Node> holder_;
    RowList list_;
    uint16_t boxIndex_;
    Source source_;
    int32_t key_;
};
