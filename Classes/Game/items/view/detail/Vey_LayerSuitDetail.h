// The suit section of an item's details: the suit's name, its parts with the worn ones lit, and its bonuses.
#pragma once

#include "Common/Engine.h"
#include "engine/scene/Node.h"

/// As large as its content, and its position is the middle of its top edge.
class Vey_LayerSuitDetail : public Node {
public:
    // Null for an item that is missing or belongs to no suit.

    static Ref<Vey_LayerSuitDetail> create(uint64_t uid);
    static Ref<Vey_LayerSuitDetail> createByTid(uint16_t typeId);

    // These rebuild, and answer whether there is a suit.

    bool setUid(uint64_t uid);
    bool setTid(uint16_t typeId);
    bool reset() { return typeId_ != 0 ? resetByTID(typeId_) : resetByUid(); }

    /// Whether the monster that wears this item also wears one of that kind.
    bool itemHasActivated(uint16_t typeId) const;

private:
    bool resetByUid();
    bool resetByTID(uint16_t typeId);

    uint64_t uid_ = 0;
    uint16_t typeId_ = 0;
};
