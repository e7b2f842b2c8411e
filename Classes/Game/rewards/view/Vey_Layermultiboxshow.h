// The contents of opened boxes: the reward grid with one button.
#pragma once

#include "Game/rewards/view/RewardGrid.h"
#include "Game/ui/view/Zan_LayerWindowEx.h"

class Vey_Layermultiboxshow : public Zan_LayerWindowEx {
public:
    explicit Vey_Layermultiboxshow(RewardValues rewards);

private:
    void bind(LayoutBinder& layout) override;
    void onInitDidFinish() override;

    RewardGrid grid_;
    Member<Button> commit_;
    RewardValues rewards_;
};
