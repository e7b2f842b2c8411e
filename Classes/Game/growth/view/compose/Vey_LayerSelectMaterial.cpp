/*
 * Lists candidate materials, with the one already in the slot on a row of its own, and hands the
 * pick to a delegate. onResetWnd builds the rows through makeRow and makeSelectedRow, which
 * derived pickers may replace; a pick arrives in onNodeSelected, which passes it on and closes the
 * window.
 */
#include "Game/growth/view/compose/Vey_LayerSelectMaterial.h"

#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"

Vey_LayerSelectMaterial::Vey_LayerSelectMaterial(std::vector<uint64_t> candidates, uint64_t selected,
                                                 ComposeKind kind, std::string_view layout)
    : candidates_(std::move(candidates)), selected_(selected), kind_(kind) {
    loadLayout(layout);
    // Needs both holders, so it must follow loadLayout.
    check2UpList();
}

void Vey_LayerSelectMaterial::bind(LayoutBinder& layout) {
    layout.member("chapterText", title_);
    layout.member("node_list", listHolder_);
    layout.member("node_selected", selectedHolder_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

void Vey_LayerSelectMaterial::setTitle(std::string_view title) {
    title_->setText(title);
}

// Without a selected material, the list takes its room.
void Vey_LayerSelectMaterial::check2UpList() {
    if (selected_ == 0) giveRoomTo(*listHolder_, *selectedHolder_);
}

void Vey_LayerSelectMaterial::onResetWnd() {
    // Each redraw adds the row anew, so the old one has to go first.
    selectedHolder_->removeAllChildren();
    if (selected_ != 0) addCentered(*selectedHolder_, makeSelectedRow());
    list_.show(listHolder_, candidates_, [this](uint64_t uid) { return makeRow(uid); });
}

Ref<Vey_NodeSelect> Vey_LayerSelectMaterial::makeRow(uint64_t uid) {
    return Vey_NodeSelect::create(kind_, uid);
}

Ref<Vey_NodeSelect> Vey_LayerSelectMaterial::makeSelectedRow() {
    const auto row = Vey_NodeSelect::create(kind_, selected_);
    if (!row) return nullptr;
    row->getButton()->setTitle("已放入");
    // The material is in the slot already, so its row cannot be picked again.
    row->getButton()->setEnabled(false);
    return row;
}

void Vey_LayerSelectMaterial::onNodeSelected(uint64_t uid, ComposeKind kind) {
    // Without a delegate the pick is ignored and the picker stays open.
    if (!delegate_) return;
    delegate_->onNodeSelected(uid, kind);
    popLayer(Reset::no);
}
