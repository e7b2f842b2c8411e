// One member in the donors' ranking: rank, title and contribution, and a drawer with what the member has
// given, asked for when it first opens.
#pragma once

#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/DrawerList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionMessages.h"

class Vey_NodeUnionTechnologyDonate : public Zan_LayerWindow, public DrawerRow {
public:
    /// Monsters and items are counted by star, from two stars to seven.
    static constexpr int starsShown = 6;

    Vey_NodeUnionTechnologyDonate(Vey_FamilyDonateInfo member, int rank);

    float getRowHeight() const override;
    float getOpenDrawerHeight() const override;
    bool isOpen() const { return open_; }
    bool isWaiting() const { return waiting_.pending(); }
    void onDrawerClicked();
    /// Fills the drawer from the member's detail and opens it.
    void openDrawer();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onDetail(const FamilyDonateContributeReply& reply);
    void setScrollViewMove();

    Vey_FamilyDonateInfo member_;
    int rank_;
    PendingRequest waiting_;
    bool open_ = false;

    Member<Node> unitSize_, drawer_, drawerSprite_, clickTip1_, clickTip2_;
    Member<Label> name_, title_, contribution_, level_, gold_, reputation_, coin_, donateName_, order_;
    Member<Sprite> icon_, crown_;
    Member<NinePatch> plate_;
    std::array<Member<Label>, starsShown> monsterStars_, itemStars_;
};
