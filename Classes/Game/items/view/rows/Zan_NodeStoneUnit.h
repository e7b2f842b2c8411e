// The row of a rune list, with the buttons that wear the rune, take it off, level it or pick it as food.
#pragma once

#include "Game/items/view/rows/AttributeSlot.h"
#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Zan_LayerWindow.h"

enum class StoneListType { levelUp = 0, equip = 1, stoneWar = 2 };
/// The slot of the rune level-up window that a list fills: its materials 1 to 5, or its main rune.
enum class StoneLevelUpPos { firstMaterial = 1, lastMaterial = 5, main = 6 };

/// 580x124, with its origin at the bottom left. It is drawn once.
class Zan_NodeStoneUnit : public Zan_LayerWindow {
public:
    /// `slotUid` is the rune now in the slot that the list is for, or 0.
    Zan_NodeStoneUnit(uint64_t uid, uint64_t slotUid, StoneListType listType,
                      StoneLevelUpPos position = StoneLevelUpPos::main);

    uint64_t getItemUID() const { return uid_; }
    uint64_t getSelectItemUID() const { return slotUid_; }
    StoneListType getListType() const { return listType_; }
    StoneLevelUpPos getStoneLevelUpPos() const { return position_; }

private:
    void bind(LayoutBinder& layout) override;
    void initData();
    void showButtons(ItemType type);

    void onSelectButton();
    void onChangeClick();
    void onCancelClick();
    void onUpgradeClick();
    void onDownClick();
    void handToLevelUp(uint64_t uid);

    Member<Node> iconHolder_, upgrade_, change_, select_, down_, cancel_;
    Member<Label> name_, wornBy_;
    std::array<AttributeSlot, 2> attributes_;
    StarRow stars_;
    uint64_t uid_;
    uint64_t slotUid_;
    StoneListType listType_;
    StoneLevelUpPos position_;
};
