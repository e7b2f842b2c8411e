// What the owner of material cells hears when one is picked.
#pragma once

#include "Game/items/data/ComposeTables.h"

class Vey_NodeSelectDelegate {
public:
    virtual void onNodeSelected(uint64_t uid, ComposeKind kind) = 0;
    /// For a cell that stands in an input slot.
    virtual void onInputedNodeSelected(uint64_t, ComposeKind) {}

protected:
    ~Vey_NodeSelectDelegate() = default;
};
