// The inside of a technology's drawer: its materials two to a line, from its origin at the top left down.
#pragma once

#include "Common/Engine.h"
#include "Game/union/data/UnionTechnologyTables.h"
#include "engine/scene/Layer.h"

class Zan_NodeUnionTechnologyDrawerUnit : public Layer {
public:
    /// Null for no materials.
    static Ref<Zan_NodeUnionTechnologyDrawerUnit> create(const std::vector<TecMaterial>& materials,
                                                         uint32_t tekID);

    Zan_NodeUnionTechnologyDrawerUnit(const std::vector<TecMaterial>& materials, uint32_t tekID);

private:
    std::vector<TecMaterial> materials_;
};
