// The list of what a box can hold.
#pragma once

#include "Game/player/data/Zan_RewardData.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerKingBoxInfo : public Zan_LayerWindow {
public:
    /// What the box that sent it can hold.
    explicit Zan_LayerKingBoxInfo(std::vector<PropInfo> contents);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Member<Node> holder_;
    RowList list_;
    std::vector<PropInfo> contents_;
};
