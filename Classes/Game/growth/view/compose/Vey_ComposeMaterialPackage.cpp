/*
 * Builds the list window for mega compose's material from one of two sources: the monsters that
 * fit a price entry, or a given set of uids cut down to the spare ones. The source also fixes the
 * row style, which makeRow reads for each uid.
 */
#include "Game/growth/view/compose/Vey_ComposeMaterialPackage.h"

#include "Game/growth/view/compose/Vey_LayerComposeMain.h"
#include "Game/monsters/view/list/Zan_NodeGerUnit.h"
#include "Game/monsters/view/pickers/Vey_NodeSelect.h"
#include "Game/ui/view/NSGameHelperWidgets.h"

Ref<Vey_ComposeMaterialPackage> Vey_ComposeMaterialPackage::create(const p_ger_unit& needed) {
    std::vector<uint64_t> uids = ComposeMaterials::forMega(needed);
    if (uids.empty()) return nullptr;
    return make<Vey_ComposeMaterialPackage>(std::move(uids), Rows::monsterRows);
}

Ref<Vey_ComposeMaterialPackage> Vey_ComposeMaterialPackage::create(std::vector<uint64_t> uids) {
    // Filters once, on creation. Unlike the other overload, this one still returns a window when
    // nothing is left.
    std::erase_if(uids, [](uint64_t uid) { return !ComposeMaterials::isSpare(ComposeKind::monster, uid); });
    return make<Vey_ComposeMaterialPackage>(std::move(uids), Rows::selectionCells);
}

Vey_ComposeMaterialPackage::Vey_ComposeMaterialPackage(std::vector<uint64_t> uids, Rows rows)
    : RowListWindow("container"), uids_(std::move(uids)), rows_(rows) {
    addChild(NSGameHelper::createDisableTouchLayer());
    loadLayout("ccbfiles/gui_general_resourcelist.ccbi");
}

Ref<Node> Vey_ComposeMaterialPackage::makeRow(uint64_t uid) {
    if (rows_ == Rows::selectionCells) return Vey_NodeSelect::create(ComposeKind::monster, uid);
    const auto row = Zan_NodeGerUnit::create(uid, GerRowType::megaMaterial);
    row->setIsHeadCanClick(false);
    return row;
}

void Vey_ComposeMaterialPackage::onNodeSelected(uint64_t uid, ComposeKind) {
    // Under another parent the pick is dropped and the list just closes. The hub marks itself
    // dirty when it takes the uid.
    if (auto* hub = dynamic_cast<Vey_LayerComposeMain*>(getLogicParent())) hub->resetMegaMaterialGerID(uid);
    popLayer(Reset::no);
}
