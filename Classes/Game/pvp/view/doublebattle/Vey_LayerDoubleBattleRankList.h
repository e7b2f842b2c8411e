// The double battle's lists: the friends' ladder, everyone's ladder, and the player's own matches.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerDoubleBattleRankList : public Zan_LayerWindow {
public:
    enum class Tab { friends, everyone, records };

    Vey_LayerDoubleBattleRankList();

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showTab(Tab tab);

    Tab tab_ = Tab::friends;
    std::array<Member<MenuItem>, 3> tabs_;
    Member<Node> self_, ladder_, records_, ladderDecor_, recordsDecor_;
    RowList ladderList_, recordList_;
};
