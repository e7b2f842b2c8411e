// The roles that windows take on for item, rune and monster rows. A row looks for them among its ancestors,
// or at the logic parent of the picker that it is in, and so knows none of those windows by its class.
#pragma once

#include "Game/ui/view/enclosingWindow.h"

// Windows that hold rows.

/// The level-up and refine windows take its place.
struct EquipmentRowHost {
    virtual ~EquipmentRowHost() = default;
};

/// A monster's row: the level-up and rank-up windows take its place. The bag, which holds such rows beside
/// its items' rows, is one.
struct GerRowHost {
    virtual ~GerRowHost() = default;
};

/// The treasure refine window takes its place.
struct TreasureRowHost {
    virtual ~TreasureRowHost() = default;
};

/// The rune level-up window takes its place.
struct RuneRowHost {
    virtual ~RuneRowHost() = default;
};

struct BagRowHost : EquipmentRowHost {
    virtual void onCloseClicked() = 0;
};

struct SaleRowHost {
    virtual ~SaleRowHost() = default;
    virtual void refreshCount() = 0;
};

struct RefillRowHost {
    virtual ~RefillRowHost() = default;
    virtual void onItemUsed(uint64_t uid) = 0;
};

/// Its rows hand their item to its logic parent, and close it.
struct MaterialPicker {
    virtual ~MaterialPicker() = default;
};

/// The equipment page, which lights the rune or badge slot that is being filled.
struct StoneSlotPage {
    virtual ~StoneSlotPage() = default;
    /// From 1: the three runes or badges, and the essence rune as the fourth.
    virtual void setStonePos(int slot) = 0;
};

/// A list of what could be worn at one position.
struct SlotPicker {
    virtual ~SlotPicker() = default;
    virtual uint64_t getGerUID() const = 0;
    virtual uint8_t getItemPos() const = 0;
    /// May be null.
    virtual StoneSlotPage* getGerEquipmentLayer() const { return nullptr; }
};

struct RunePicker : SlotPicker, RuneRowHost {
    virtual int getTeamIndex() const = 0;
};

struct TreasurePicker {
    virtual ~TreasurePicker() = default;
    /// Answers whether the treasure is now among the chosen.
    virtual bool changeSelect(uint64_t uid) = 0;
    virtual void changeItem(uint64_t uid) = 0;
};

// Windows that open a picker.

struct RefineMaterialTaker {
    virtual ~RefineMaterialTaker() = default;
    virtual void resetCostItemUID(uint64_t uid) = 0;
};

struct ExchangeCostTaker {
    virtual ~ExchangeCostTaker() = default;
    virtual void selectCostItem(uint64_t uid) = 0;
};

struct EnchantItemTaker {
    virtual ~EnchantItemTaker() = default;
    virtual void setSelectEnchantItemUid(uint64_t uid) = 0;
};

struct TreasureTaker {
    virtual ~TreasureTaker() = default;
    virtual void resetItemUID(uint64_t uid) = 0;
};

/// The rune level-up window, whose picker is its child.
struct RuneTaker {
    virtual ~RuneTaker() = default;
    virtual void setItemId(uint64_t mainRune) = 0;
    /// The slot counts from 1, and the uid 0 empties it.
    virtual void setSmallItemId(int slot, uint64_t material) = 0;
};
