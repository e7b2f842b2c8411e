// Takes a piece of equipment back by one rank.
#pragma once

#include "Game/growth/view/restore/RestoreWindow.h"
#include "Game/ui/PendingRequest.h"

struct ItemDownRankResult;
struct ItemTemplete;

class Vey_LayerItemRestore : public RestoreWindow {
public:
    explicit Vey_LayerItemRestore(uint64_t uid);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onCommitClicked() override;
    Ref<Zan_LayerWindow> makeRankUpWindow() const override;

    void showColumn(StatColumn& column, Label& onlyLine, const ItemTemplete& kind, int level, int rank);
    void showLines(bool hasAttack, bool hasLife);
    void sc_item_down_rank(const ItemDownRankResult& reply);

    Member<Node> attackArrow_, lifeArrow_;
    /// In place of both lines, for a piece that has only attack or only HP.
    Member<Label> onlySource_, onlyResult_;
    PendingRequest restoring_;
};
