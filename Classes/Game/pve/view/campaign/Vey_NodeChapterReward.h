// A chapter's stars as a bar, with the three boxes that they earn.
#pragma once

#include "Game/pve/data/CampaignRules.h"
#include "Game/pve/data/Vey_ChapterInterface.h"
#include "Game/ui/view/Widget.h"
#include "engine/nodes/ProgressTimer.h"

class Vey_NodeChapterReward : public Widget {
public:
    explicit Vey_NodeChapterReward(Vey_ChapterInterface& chapter);

    void onResetWnd();

private:
    void bind(LayoutBinder& layout) override;
    const RewardValues* rewardsOf(int box) const;
    void onBoxClick(int box);
    void onToGetReward(int box);

    Member<engine::ProgressTimer> bar_;
    Member<Label> count_;
    std::array<Member<MenuItem>, starBoxCount> boxes_;
    Ref<Vey_ChapterInterface> chapter_;
    // The state as onResetWnd last read it. Box clicks take their threshold, earned and claimed
    // flags from here, so onResetWnd must run again after the chapter's battle info changes, or
    // they describe the old state.
    ChapterStars stars_;
};
