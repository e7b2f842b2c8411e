/*
 * Lists what the caller passed in, one row widget per PropInfo. The contents are kept as a member
 * because onResetWnd hands them to the list again at every reset.
 */
#include "Game/rewards/view/Zan_LayerKingBoxInfo.h"

#include "Game/rewards/view/Vey_TreasureBaseBoxInfoUnit.h"

Zan_LayerKingBoxInfo::Zan_LayerKingBoxInfo(std::vector<PropInfo> contents) : contents_(std::move(contents)) {
    loadLayout("ccbfiles/gui_main_itemlist7.ccbi");
}

void Zan_LayerKingBoxInfo::bind(LayoutBinder& layout) {
    layout.member("itemlist", holder_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

void Zan_LayerKingBoxInfo::onResetWnd() {
    list_.show(holder_, contents_,
               [](const PropInfo& prop) { return make<Vey_TreasureBaseBoxInfoUnit>(prop); });
}
