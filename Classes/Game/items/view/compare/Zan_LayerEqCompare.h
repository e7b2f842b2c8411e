// A trainer's line-up with all that it wears, as swiped pages: the trainer first, then a page for each
// monster.
#pragma once

#include "Game/items/view/compare/ViewedStonePanel.h"
#include "Game/monsters/view/HeadStrip.h"
#include "Game/ui/view/Pager.h"
#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerEqCompare : public Zan_LayerWindow {
public:
    /// Opens on that monster of the line-up, or on the first if there is none such.
    Zan_LayerEqCompare(ViewedLineUp lineUp, int startIndex);

    /// A trainer of level 0 has no page.
    void moveToIndex(int page) { pager_.turnTo(page); }

private:
    void bind(LayoutBinder& layout) override;
    void bindAttributes(LayoutBinder& layout);
    void showHeads();
    Ref<Node> makePage(int page) const;
    /// Null on the trainer's page.
    const ViewedMonster* shownMonster() const;
    bool showsTrainer() const { return pager_.getPage() < firstMonsterPage_; }

    void onResetWnd() override;
    void showMonster(const ViewedMonster& monster);
    void showDestinies(const ViewedMonster& monster, const GerTemplete* kind);
    void showTrainer();
    /// The slot is that of the monster that wears it, for the glow of a suit.
    void setItemShow(size_t index, const ItemData* piece, std::string_view slotName,
                     const TeamDataStruct* slot);
    void onStoneChangeClick();
    void toggleStones();

    const ViewedLineUp lineUp_;
    const int firstMonsterPage_;
    bool stonesOpen_ = false;

    Pager pager_;
    HeadStrip heads_;
    Ref<Zan_NodeGerAid> trainerHead_;
    ViewedStonePanel stones_;
    StarRow stars_;
    Member<Node> pageHolder_, trainerHeadHolder_, equipmentPanel_, stonePanel_, monsterPanel_, trainerPanel_;
    Member<Button> runesButton_, gemsButton_;
    Member<Label> title_, name_, level_, trainerTitle_, attack_, life_, fightPower_, proMean_;
    Member<Label> itemAttackBonus_, itemLifeBonus_, attackBonus_, lifeBonus_, trainerAttackBonus_,
        trainerLifeBonus_;
    std::array<Member<Node>, 6> itemHolders_;
    std::array<Member<Label>, 6> itemNames_;
    std::array<Member<Label>, 4> destinies_;
    std::array<Member<Label>, 8> trainerTotals_;
};
