// The handbook: a tab of pictures each for monsters, equipment, treasures and the trainer's equipment.
#pragma once

#include "Game/monsters/data/Zan_DataShowPic.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// It is pushed in place of its opener.
class Zan_LayerShowPic : public Zan_LayerWindow {
public:
    using Page = Zan_DataShowPic::Page;

    explicit Zan_LayerShowPic(Page page);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void updateButtonSelect();
    void showPage(Page page);

    Member<Node> gridHolder_, emptyNote_;
    std::array<Member<MenuItem>, 4> tabs_;
    RowList grid_ = RowList::grid(5);
    Page page_;
};
