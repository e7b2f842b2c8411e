// The first fifty unions of the player's server or of all servers, with the player's own union below them
// when it ranks lower; each row leads to that union's members. The row also serves the union war.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionMessages.h"

class Zan_LayerUnionRankShow : public Zan_LayerWindow {
public:
    Zan_LayerUnionRankShow();

    /// Shows the page of that kind; the other kind's page is asked for when its tab is first chosen.
    void setArray(std::vector<Vey_FamilySummary> unions, UnionListKind kind);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onTabClick(UnionListKind kind);
    void sc_family_get_list(const FamilyGetListReply& reply);

    Member<Node> list_;
    Member<MenuItem> allTab_, serverTab_;
    RowList rows_;
    /// Each kept once it has come.
    std::optional<std::vector<Vey_FamilySummary>> server_, all_;
    UnionListKind kind_ = UnionListKind::thisServer;
};

class Zan_NodeUnionRank : public Zan_LayerWindow {
public:
    /// The rank shown is that of the kind's list.
    Zan_NodeUnionRank(const Vey_FamilySummary& summary, UnionListKind kind);

    Size getUnitSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onCheckClick();
    void sc_family_get_member_list(const FamilyGetMemberListReply& reply);

    Vey_FamilySummary summary_;
    UnionListKind kind_;
    Member<Node> size_, champion_;
    Member<Label> name_, number_, fightPower_, score_, level_, serverName_;
    Member<Sprite> crown_;
    std::optional<Point> numberPlace_;
    Member<NinePatch> background_;
};
