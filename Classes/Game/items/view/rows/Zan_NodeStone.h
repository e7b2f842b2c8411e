// A rune's icon: its picture, frame and level. It takes no taps.
#pragma once

#include "Game/ui/view/Widget.h"

struct ItemData;

/// 104x104, and its position is its middle. Without a rune it shows nothing.
class Zan_NodeStone : public Widget {
public:
    explicit Zan_NodeStone(uint64_t uid);
    /// Also for another player's rune.
    explicit Zan_NodeStone(const ItemData* rune);

    uint64_t getItemId() const { return uid_; }

private:
    uint64_t uid_ = 0;
};
