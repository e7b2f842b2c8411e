// The list from which a rune is picked, under the rune that is in the slot now.
#pragma once

#include "Game/items/view/rows/RowHosts.h"
#include "Game/items/view/rows/RowListWindow.h"
#include "Game/items/view/rows/Zan_NodeStoneUnit.h"

class Zan_LayerStoneList : public RowListWindow, public RunePicker {
public:
    /// For a monster's rune position. `itemUid` is the rune that it holds, or 0; the page is a StoneSlotPage.
    Zan_LayerStoneList(uint8_t position, uint64_t itemUid, uint64_t monsterUid, int teamIndex, Node* page);
    /// For a slot of the rune level-up window, whose child it must be.
    Zan_LayerStoneList(StoneLevelUpPos slot, uint64_t itemUid, std::vector<uint64_t> candidates);

    uint64_t getGerUID() const override { return monsterUid_; }
    uint8_t getItemPos() const override { return position_; }
    int getTeamIndex() const override { return teamIndex_; }
    StoneSlotPage* getGerEquipmentLayer() const override { return dynamic_cast<StoneSlotPage*>(page_.get()); }

private:
    void open();
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;

    StoneListType listType_;
    StoneLevelUpPos slot_ = StoneLevelUpPos::main;
    uint64_t itemUid_;
    uint64_t monsterUid_ = 0;
    uint8_t position_ = 0;
    int teamIndex_ = 0;
    Weak<Node> page_;
    std::vector<uint64_t> candidates_;
    Member<Node> header_;
    Member<Label> title_;
};
