// A trainer's line-up with all that it wears, as swiped pages: the trainer first, then a page for each
// monster.
#pragma once

#include "Game/monsters/view/HeadStrip.h"
#include "Game/monsters/view/equipment/EquipmentSheet.h"
#include "Game/monsters/view/equipment/StonePanel.h"
#include "Game/ui/view/Pager.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerEqCompare : public Zan_LayerWindow {
public:
    /// Opens on that monster of the line-up, or on the first if there is none such.
    Zan_LayerEqCompare(ViewedLineUp lineUp, int startIndex);

    /// A trainer of level 0 has no page.
    void moveToIndex(int page) { pager_.turnTo(page); }

private:
    void bind(LayoutBinder& layout) override;
    void showHeads();
    Ref<Node> makePage(int page) const;
    /// Null on the trainer's page.
    const ViewedMonster* shownMonster() const;
    bool showsTrainer() const { return pager_.getPage() < firstMonsterPage_; }

    void onResetWnd() override;
    void onStoneChangeClick();
    void toggleStones();

    const ViewedLineUp lineUp_;
    const int firstMonsterPage_;
    bool stonesOpen_ = false;

    Pager pager_;
    HeadStrip heads_;
    Ref<Zan_NodeGerAid> trainerHead_;
    EquipmentSheet sheet_{EquipmentSheet::Owner::other};
    StonePanel stones_{{.rune = "还未装备符文", .essenceRune = "还未装备符文", .gem = "还未装备宝石"}};
    Member<Node> pageHolder_, trainerHeadHolder_, equipmentPanel_, stonePanel_;
    Member<Button> runesButton_, gemsButton_;
    Member<Label> title_;
};
