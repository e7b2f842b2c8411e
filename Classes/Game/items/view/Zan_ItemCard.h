// An item's big card.
#pragma once

#include "Game/ui/view/CountBadge.h"
#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Widget.h"

/// 252x332 like a monster's, and its position is its middle.
class Zan_ItemCard : public Widget {
public:
    /// An owned item; for uid 0 a blank card, to be filled by setItemID.
    static Ref<Zan_ItemCard> create(uint64_t uid);
    /// For rewards: with its stars, and a badge for a count of two or more. Null for an unknown item.
    static Ref<Zan_ItemCard> create(uint16_t typeId, uint32_t count);

    Zan_ItemCard() = default;

    uint16_t getItemID() const { return typeId_; }
    uint64_t getItemUID() const { return uid_; }
    // Each redraws a card that was made by uid.
    void setItemID(uint16_t typeId);
    void setItemUID(uint64_t uid);
    void animateComplete() { showItem(); }

private:
    void bind(LayoutBinder& layout) override;
    void showItem();

    Member<Node> face_;
    Member<Sprite> qualityFrame_;
    Member<Sprite> typeIcon_;
    Member<Sprite> headFrame_;
    Member<Sprite> picture_;
    Member<Sprite> pictureFrame_;
    CountBadge count_;
    StarRow stars_;
    uint64_t uid_ = 0;
    uint16_t typeId_ = 0;
};
