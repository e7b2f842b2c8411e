// The union's members by what they have given to its technologies; a row opens on that member's gifts.
#pragma once

#include "Game/ui/view/DrawerList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerUnionTechnologyDonate : public Zan_LayerWindow {
public:
    Vey_LayerUnionTechnologyDonate();

    /// Rebuilds the list from the union manager's summary.
    void initScrollView();
    ScrollView* getScrollView() const { return view_; }
    const DrawerList& getRows() const { return rows_; }
    void onDrawerMoved(int index) { rows_.onDrawerMoved(index); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override { initScrollView(); }
    void onCloseClicked();

    Ref<ScrollView> view_;
    DrawerList rows_;
    Member<Node> viewHolder_;
};
