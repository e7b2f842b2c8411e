// A piece of equipment on show: its icon with its perfect stage, its name and its stars.
#pragma once

#include "Game/items/data/ItemData.h"
#include "Game/items/view/rows/EquipRankMarks.h"
#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Widget.h"

/// 280x220, and its position is its middle. A tap opens the details.
class Vey_OrderNodeEquipPerfectEnhance : public Widget {
public:
    explicit Vey_OrderNodeEquipPerfectEnhance(const ItemData& item);
    /// A kind, which shows its attributes in place of a rank.
    explicit Vey_OrderNodeEquipPerfectEnhance(uint16_t typeId);

    /// 0 for a kind.
    uint64_t getUID() const { return uid_; }
    uint16_t getTID() const { return typeId_; }

private:
    void bind(LayoutBinder& layout) override;
    /// Null without such a template.
    const ItemTemplete* show(int rank);

    uint64_t uid_ = 0;
    uint16_t typeId_;
    Member<Sprite> picture_, frame_;
    Member<Label> name_, baseAttributes_, furtherAttributes_;
    EquipRankMarks rank_;
    StarRow stars_;
};
