// The union's technologies, a page of them at a time, each a row whose drawer holds its materials.
#pragma once

#include "Game/ui/view/DrawerList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionTechnologyMessages.h"

class Zan_LayerMainUnionTechnology : public Zan_LayerWindow {
public:
    /// The donation pop-up's tag on this window.
    static constexpr int donationTag = 35;
    enum Page { attack = 1, defence = 2, speed = 3, output = 4 };

    Zan_LayerMainUnionTechnology();

    int getPage() const { return page_; }
    void selectPage(int page);
    /// A row's drawer has opened or closed.
    void onDrawerMoved(int index) { rows_.onDrawerMoved(index); }
    const DrawerList& getRows() const { return rows_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onDonated(const FamilyTekDonateResult& reply);
    void onLevelUp(const FamilyTekLevelUp& push);

    int page_ = attack;
    Ref<ScrollView> view_;
    DrawerList rows_;
    Member<Node> viewHolder_;
    std::array<Member<MenuItem>, 4> pageButtons_;
};
