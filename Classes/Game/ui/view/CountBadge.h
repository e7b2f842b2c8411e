// The "x3" on a reward's card, in a colour that grows hotter with the count.
#pragma once

#include "Game/ui/view/LayoutBinder.h"

struct CountBadge {
    Member<Sprite> digit;
    Member<Sprite> flag;

    void bind(LayoutBinder& layout);
    /// Hidden for a single one, and for a count that has no picture.
    void show(int64_t count);
};
