/*
 * Shows one mega target's face and passes a tap on it to the hub. The selection mark is set once,
 * in the constructor; a tap makes the hub dirty, and its next reset builds the strip anew with the
 * mark on the new target.
 */
#include "Game/growth/view/compose/Vey_ComposeMegaGeneralIcon.h"

#include "Game/growth/view/compose/Vey_LayerComposeMain.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Sprite.h"

Vey_ComposeMegaGeneralIcon::Vey_ComposeMegaGeneralIcon(uint16_t typeID, bool selected) : typeID_(typeID) {
    // Has to come first: the nodes used below are the ones that bind names.
    loadLayout("ccbfiles/obj_mega_generalicon.ccbi");
    NSGameHelper::setMonsterIconDetailByTid(typeID, 0, {.picture = face_, .frame = frame_});
    selectionMark_->setVisible(selected);
}

void Vey_ComposeMegaGeneralIcon::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSelect", selectionMark_);
    layout.member("m_pIcon", face_);
    layout.member("IconFrame", frame_);
    layout.button("onIconClick", &Vey_ComposeMegaGeneralIcon::onIconClick);
}

void Vey_ComposeMegaGeneralIcon::onIconClick() {
    if (auto* hub = findAncestor<Vey_LayerComposeMain>()) hub->resetMegaTargetGerTypeID(typeID_);
}
