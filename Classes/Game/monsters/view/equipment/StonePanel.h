// The sub-page of a line-up page: a monster's four runes or the trainer's three gems, and their sum.
#pragma once

#include "Game/items/view/rows/AttributeSlot.h"
#include "Game/monsters/data/ViewedLineUp.h"

class StonePanel {
public:
    static constexpr size_t slotCount = 4;
    static constexpr std::array runePositions{ItemPosition::runes[0], ItemPosition::runes[1],
                                              ItemPosition::runes[2], ItemPosition::essenceRune};

    /// What the empty slots say.
    struct Tips {
        std::string_view rune, essenceRune, gem;
    };

    explicit StonePanel(const Tips& tips) : tips_(tips) {}

    /// With the name of the heading over the sum.
    void bind(LayoutBinder& layout, std::string_view sumHeading);

    /// The level is that of the monster's trainer, and opens the slots.
    void showRunes(const WornItems& items, int level);
    void showGems(const WornItems& items);
    /// Until the slots are shown anew. An empty slot has no effect to play.
    void playPlacing(size_t slot);
    void playPlacingOnAll();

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

    Tips tips_;
    std::array<Slot, slotCount> slots_;
    std::array<ReportRow, 7> report_;
    Member<Node> essencePlace_, reportTitle_;
};
