// The sub-page of Zan_LayerEqCompare: a monster's four runes or the trainer's three gems, and their sum.
#pragma once

#include "Game/items/data/ViewedLineUp.h"
#include "Game/items/view/rows/AttributeSlot.h"

class ViewedStonePanel {
public:
    void bind(LayoutBinder& layout);

    /// The level is that of the monster's trainer, and opens the slots.
    void showRunes(const WornItems& items, int level);
    void showGems(const WornItems& items);

private:
    struct Slot {
        Member<Node> holder, open, locked;
        Member<Label> name, tip, lockTip;

        /// Shows the text in place of a stone that is absent.
        void show(const ItemData* stone, const Ref<Node>& icon, std::string_view topPrefix,
                  std::string_view emptyText);
        void setLock(int level, int neededLevel);
    };
    struct ReportRow : AttributeSlot {
        Member<Node> row;
    };
    using EntryOf = const DescriptionCommonUnit* (*)(eItem_Attribute_Type);
    using TextOf = std::string (*)(eItem_Attribute_Type, float);

    void showReport(const WornTotals& totals, EntryOf entryOf, TextOf textOf);

    std::array<Slot, 4> slots_;
    std::array<ReportRow, 7> report_;
    Member<Node> essencePlace_, reportTitle_;
};
