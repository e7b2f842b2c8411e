// The union hall: the union's name, level, experience, members, ranks and notice, the entrances of the
// union's features and the union's chat.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionMessages.h"

class Zan_LayerUnionMain : public Zan_LayerWindow {
public:
    Zan_LayerUnionMain();

    /// Fills the window from the own union; closes it when the player has none.
    void updateUioninfo();
    /// The hall has no close button: the back key leaves it for the home page, as the union bar's back
    /// button does, once no window over the hall has taken the key.
    bool onBackKey() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override { updateUioninfo(); }
    void onRankClick(UnionListKind kind);
    void sc_family_get_list(const FamilyGetListReply& reply);
    void onDonateEntryClicked();
    void sc_family_donate_contribution_summary(const FamilyDonateSummaryReply& reply);

    Member<MenuItem> changeNotice_;
    Member<Label> notice_, level_, exp_, memberNum_, name_, score_, serverRank_, allRank_;
    Member<Node> war_, worship_, technology_, shop_, chapter_, chat_;
};
