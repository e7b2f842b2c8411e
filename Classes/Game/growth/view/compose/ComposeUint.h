// How one slot of a compose table looks: an input, or the product.
#pragma once

#include "Game/items/data/ComposeTables.h"
#include "Game/ui/view/LayoutBinder.h"

struct ComposeUint {
    Member<Label> name;
    Member<Sprite> icon;
    Member<Sprite> frame;
    Member<Node> background;

    /// The owned material; without one, the shadow of the template that belongs there, if any.
    void show(ComposeKind kind, uint64_t uid, uint16_t templateId);
    /// In full colour. False, and the slot is empty, without such a template.
    bool showTemplate(ComposeKind kind, uint16_t templateId);

private:
    void setActivated(bool activated);
};

/// Of a monster's or an item's template; 0 when there is none.
int templateStar(ComposeKind kind, uint16_t templateId);
/// Green while the player's coins cover the cost, else red.
Color coinCostColor(uint64_t cost);
inline constexpr Color enoughCoinsColor{0, 255, 0};
