/*
 * Keeps the rewards from construction until the window has been set up, and only then fills the
 * grid, whose nodes must be bound by that time. The button closes the window.
 */
#include "Game/rewards/view/Vey_Layermultiboxshow.h"

#include "Game/ui/RunningScene.h"
#include "engine/controls/Button.h"

Vey_Layermultiboxshow::Vey_Layermultiboxshow(RewardValues rewards) : rewards_(std::move(rewards)) {
    setWndccb(RewardGrid::layoutFile);
}

void Vey_Layermultiboxshow::bind(LayoutBinder& layout) {
    grid_.bind(layout);
    layout.member("m_pNodeBtn", commit_);
    layout.button("onCommitClicked", [this] {
        logInfo("onCommitClicked");
        popLayer(Reset::no);
    });
}

void Vey_Layermultiboxshow::onInitDidFinish() {
    commit_->setTouchPriority(TouchPriority::message);
    grid_.show(withoutRanks(rewards_));
}
