/*
 * Binds a grid of switches to the filter table held by ItemManager. A tap flips the flag in that
 * table and marks the window dirty, and the redraw reads the flags back into the buttons, so the
 * buttons hold no state of their own.
 */
#include "Game/growth/view/resolve/Vey_LayerResolveAutoSelect.h"

#include "Common/text/Format.h"
#include "Game/growth/data/ResolveRules.h"
#include "Game/items/data/ItemManager.h"
#include "engine/controls/MenuItem.h"

namespace {

struct Row {
    std::string_view selector;
    size_t firstStar;
};

// The position is the kind, which also indexes the filter table, so the order matters. Kind 0 has
// stars 2 to 7, kind 1 has 1 to 7.
constexpr Row rows[] = {{"onger", 2}, {"onEquip", 1}, {"onRuen", 2}, {"onPlayerEquip", 1}};
constexpr size_t lastStar = 7;

// Returns a reference, through which toggle() writes. Star 1 sits at index 0.
bool& filter(size_t kind, size_t star) {
    return ItemManager::getInstance()->resolveAutoSelect()[kind][star - 1];
}

}  // namespace

Vey_LayerResolveAutoSelect::Vey_LayerResolveAutoSelect() {
    loadLayout("ccbfiles/gui_resolve_autoselect.ccbi");
}

void Vey_LayerResolveAutoSelect::bind(LayoutBinder& layout) {
    for (size_t kind = 0; kind < std::size(rows); ++kind) {
        for (size_t star = rows[kind].firstStar; star <= lastStar; ++star) {
            // A row's members count from two stars, and that of one star comes last.
            layout.member(format("btn%d%d", kind + 1, star == 1 ? lastStar : star - 1),
                          switches_[{kind, star}]);
            // Selectors use the star unshifted: for kind 1, star 1 pairs btn27 with onEquip1, and
            // star 2 pairs btn21 with onEquip2.
            layout.button(format("%s%d", rows[kind].selector, star), [=, this] { toggle(kind, star); });
        }
    }
    layout.button("onCommitClicked", &Vey_LayerResolveAutoSelect::onCommitClicked);
    layout.button("onCloseClicked", [this] { popLayer(Reset::yes); });
}

void Vey_LayerResolveAutoSelect::onResetWnd() {
    for (const auto& [place, button] : switches_) button->setSelected(filter(place.first, place.second));
}

void Vey_LayerResolveAutoSelect::toggle(size_t kind, size_t star) {
    filter(kind, star) = !filter(kind, star);
    dirty();
}

void Vey_LayerResolveAutoSelect::onCommitClicked() {
    saveResolveFilters();
    popLayer(Reset::yes);
}
