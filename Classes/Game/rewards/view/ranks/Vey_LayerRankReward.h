// What a feature's ranking pays, band by band, on up to three pages.
#pragma once

#include "Game/rewards/data/Vey_RankRewardData.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// It hides the role header while it is open.
class Vey_LayerRankReward : public Zan_LayerWindow {
public:
    /// Null when "xml/reward.xml" has no entry for the type.
    static Ref<Vey_LayerRankReward> create(int functionType);

    explicit Vey_LayerRankReward(Vey_RankRewardData data);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showPage(int page);
    void onBackClicked();

    Member<Label> title_;
    Member<Node> plainForm_;
    Member<Node> pagedForm_;
    Member<Node> plainHolder_;
    Member<Node> pagedHolder_;
    std::array<Member<MenuItem>, Vey_RankRewardData::pageCount> tabs_;
    std::array<Member<Label>, Vey_RankRewardData::pageCount> tabTitles_;
    RowList list_;
    Vey_RankRewardData data_;
    int page_ = 0;
    bool headerWasVisible_;
};
