/*
 * Offers the monsters that can become the homestead's pet and asks for confirmation before a
 * mating. Neither window changes the homestead itself: each looks for the field screen among its
 * ancestors, passes the player's choice to it and closes. The list adds its own rows to the shared
 * selection window, and a row's touch comes back through one of two callbacks, for a candidate or
 * for the pet in place.
 */
#include "Game/homeland/view/field/Vey_LayerHomelandPetList.h"

#include "Common/text/Format.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandMain.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"

Vey_LayerHomelandPetList::Vey_LayerHomelandPetList(std::vector<uint64_t> candidates, uint64_t pet)
    : Vey_LayerSelectMaterial(std::move(candidates), pet, ComposeKind::monster,
                              "ccbfiles/gui_homeland_petlist.ccbi") {}

// The first carries the guide's anchors.
Ref<Vey_NodeSelect> Vey_LayerHomelandPetList::makeRow(uint64_t uid) {
    // The test for an empty list must come first, since front() on an empty vector is undefined.
    const bool first = !candidates_.empty() && candidates_.front() == uid;
    return Vey_NodeSelect::create(kind_, uid, Vey_NodeSelect::Icon::plain,
                                  first ? Vey_NodeSelect::Guide::yes : Vey_NodeSelect::Guide::no);
}

// The pet in place stays usable: its button takes it out.
Ref<Vey_NodeSelect> Vey_LayerHomelandPetList::makeSelectedRow() {
    const auto row = Vey_NodeSelect::create(kind_, selected_);
    if (!row) return nullptr;
    row->setIsInputed(true);
    row->getButton()->setEnabled(true);
    NSGameHelper::setControlButtonTitleAllState(row->getButton(), "取出");
    return row;
}

void Vey_LayerHomelandPetList::onNodeSelected(uint64_t uid, ComposeKind kind) {
    if (kind != ComposeKind::monster) return;
    // The field is told before popLayer, because it is found by climbing from this layer, which
    // must still be attached. The list closes even if no field is found.
    if (Vey_LayerHomeLandMain* field = findAncestor<Vey_LayerHomeLandMain>()) field->onSelectedMonster(uid);
    popLayer(Reset::yes);
}

void Vey_LayerHomelandPetList::onInputedNodeSelected(uint64_t uid, ComposeKind kind) {
    if (kind != ComposeKind::monster) return;
    if (Vey_LayerHomeLandMain* field = findAncestor<Vey_LayerHomeLandMain>())
        field->onCancelSelectedMonster(uid);
    popLayer(Reset::yes);
}

Vey_LayerMatingRemind::Vey_LayerMatingRemind(int matingTimes) : matingTimes_(matingTimes) {
    loadLayout("ccbfiles/gui_homeland_born.ccbi");
    // The label is bound by loadLayout and can't be written before it.
    times_->setText(shown::count(matingTimes_));
}

void Vey_LayerMatingRemind::bind(LayoutBinder& layout) {
    layout.member("ttf_times", times_);
    layout.button("onCloseClicked", [this] { popLayer(Reset::yes); });
    layout.button("onConformClicked", &Vey_LayerMatingRemind::onConformClicked);
}

void Vey_LayerMatingRemind::onConformClicked() {
    Vey_LayerHomeLandMain* field = findAncestor<Vey_LayerHomeLandMain>();
    // Without a field above it the dialog stays open, unlike the list, since the confirmation has
    // reached nobody.
    if (!field) return;
    field->onMattingConform();
    popLayer(Reset::yes);
}
