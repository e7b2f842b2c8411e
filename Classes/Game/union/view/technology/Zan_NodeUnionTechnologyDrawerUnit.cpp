/*
 * Lays out one cell per material in two columns, growing downwards from the node's origin, so
 * whoever adds the node must place it at the top edge of the space it is to fill.
 */
#include "Game/union/view/technology/Zan_NodeUnionTechnologyDrawerUnit.h"

#include "Game/union/view/technology/Zan_NodeUnionTechnologyResource.h"

Ref<Zan_NodeUnionTechnologyDrawerUnit> Zan_NodeUnionTechnologyDrawerUnit::create(
    const std::vector<TecMaterial>& materials, uint32_t tekID) {
    if (materials.empty()) return nullptr;
    return make<Zan_NodeUnionTechnologyDrawerUnit>(materials, tekID);
}

Zan_NodeUnionTechnologyDrawerUnit::Zan_NodeUnionTechnologyDrawerUnit(
    const std::vector<TecMaterial>& materials, uint32_t tekID)
    : materials_(materials) {
    // Cells are placed by their bottom left corners, under this node's origin.
    for (size_t i = 0; i < materials_.size(); ++i) {
        auto cell = make<Zan_NodeUnionTechnologyResource>(materials_[i], tekID);
        const Size size = cell->getNodeSize();
        const size_t wholeLines = i / 2;
        const auto line = static_cast<float>(wholeLines);
        const auto column = static_cast<float>(i % 2);
        addChild(cell);
        cell->setPosition({column * size.width, -(line + 1) * size.height});
    }
}
