/*
 * Lists the resolvable things of one tab and lets the player tick them. Ticks go straight into the
 * selection in ItemManager, so confirming just closes the window, while closing by the other
 * button puts back the copy taken at the start.
 */
#include "Game/growth/view/resolve/Vey_LayerResolvePackage.h"

#include "Game/growth/view/resolve/Vey_NodeResolveIcon.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/monsters/data/GerMessages.h"
#include "engine/controls/MenuItem.h"

// The copy has to be taken before the first tick can alter the selection.
Vey_LayerResolvePackage::Vey_LayerResolvePackage() : backup_(ItemManager::getInstance()->resolveSelection()) {
    loadLayout("ccbfiles/gui_resolve_bag.ccbi");
}

// A monster or a piece that arrives or goes unasked changes the grid, not where the player looks.
void Vey_LayerResolvePackage::onStoresChanged() {
    keepsScroll_ = true;
    dirty();
}

void Vey_LayerResolvePackage::bind(LayoutBinder& layout) {
    // The order must match resolveKinds, because tab_ indexes both.
    constexpr std::pair<std::string_view, std::string_view> tabNames[] = {
        {"GerBtn", "onGerClicked"},
        {"GearBtn", "onGearClicked"},
        {"RuneBtn", "onRuneClicked"},
        {"PlayerGearBtn", "onPlayerGearClicked"}};
    for (size_t tab = 0; tab < tabs_.size(); ++tab) {
        layout.member(tabNames[tab].first, tabs_[tab]);
        layout.button(tabNames[tab].second, [this, tab] { showTab(tab); });
    }
    layout.member("tableview", holder_);
    layout.member("emptyHint", emptyHint_);
    layout.button("onCommintClicked", [this] { popLayer(Reset::yes); });
    layout.button("onCloseClick", &Vey_LayerResolvePackage::onCloseClick);
}

void Vey_LayerResolvePackage::onResetWnd() {
    for (size_t tab = 0; tab < tabs_.size(); ++tab) tabs_[tab]->setSelected(tab == tab_);
    ResolveChoices listed = resolveCandidates(resolveKinds[tab_]);
    // Ticked entries come first and both groups keep their order: A, B, C, D with C ticked becomes
    // C, A, B, D. This happens on a redraw, not on a tick, so cells do not move under the player's
    // finger.
    std::ranges::stable_partition(listed, isInSelectedArray);
    emptyHint_->setVisible(listed.empty());
    grid_.show(holder_, std::move(listed), [this](ResolveChoice choice) {
        return make<Vey_NodeResolveIcon>(choice, guarded(this, &Vey_LayerResolvePackage::showTicks));
    });
    if (!std::exchange(keepsScroll_, false)) grid_.setScroll(0);
}

// A tick beyond the tenth takes another cell's away.
void Vey_LayerResolvePackage::showTicks() {
    // Updates the cells in place without a redraw, passing over rows that have no cell.
    for (int index = 0; index < grid_.getCount(); ++index) {
        if (auto* cell = grid_.getRow<Vey_NodeResolveIcon>(index)) cell->showTick();
    }
}

void Vey_LayerResolvePackage::showTab(size_t tab) {
    tab_ = tab;
    // Cancels a pending request to keep the scroll, so that a new tab starts at its top.
    keepsScroll_ = false;
    dirty();
}

void Vey_LayerResolvePackage::onCloseClick() {
    // Restored before the pop, so the window beneath redraws with the old choices.
    ItemManager::getInstance()->resolveSelection() = backup_;
    popLayer(Reset::yes);
}
