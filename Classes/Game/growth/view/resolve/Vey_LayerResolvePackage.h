// The bag over the resolve screen, in which the player ticks materials.
#pragma once

#include "Game/growth/data/ResolveRules.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerResolvePackage : public Zan_LayerWindow {
public:
    Vey_LayerResolvePackage();

private:
    static constexpr int columns = 5;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onStoresChanged() override;
    void showTicks();
    void showTab(size_t tab);
    void onCloseClick();

    /// The selection as it was, for a player who closes without committing.
    const ResolveChoices backup_;
    size_t tab_ = 0;
    /// For a redraw that follows what arrived, not the player's choice of tab.
    bool keepsScroll_ = false;
    std::array<Member<MenuItem>, resolveKinds.size()> tabs_;
    Member<Node> holder_, emptyHint_;
    RowList grid_ = RowList::grid(columns);
};
