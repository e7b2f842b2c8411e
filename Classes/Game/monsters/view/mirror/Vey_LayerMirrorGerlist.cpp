/*
 * Offers the mirror's candidates as rows, all choosable except the monster already shown there.
 */
#include "Game/monsters/view/mirror/Vey_LayerMirrorGerlist.h"

#include "Game/monsters/data/GerGrowth.h"

Vey_LayerMirrorGerlist::Vey_LayerMirrorGerlist(uint64_t shownUid)
    : GerListWindow("container", GerRowType::mirror), shownUid_(shownUid) {
    loadLayout("ccbfiles/gui_general_resourcelist.ccbi");
}

std::vector<uint64_t> Vey_LayerMirrorGerlist::listedIds() {
    return mirrorCandidates();
}

Ref<Node> Vey_LayerMirrorGerlist::makeRow(uint64_t id) {
    // The flag here means "may be chosen", so create, which asks the team, would not do.
    const auto row = make<Zan_NodeGerUnit>(id, id != shownUid_);
    row->setUnitType(rowType());
    return row;
}
