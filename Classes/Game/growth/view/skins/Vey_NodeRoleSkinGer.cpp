/*
 * Draws a monster's face and frame and opens the details of its kind on a tap.
 */
#include "Game/growth/view/skins/Vey_NodeRoleSkinGer.h"

#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Sprite.h"

Vey_NodeRoleSkinGer::Vey_NodeRoleSkinGer(uint16_t typeID, int rank) : typeID_(typeID) {
    loadLayout("ccbfiles/obj_trainerskin_ger.ccbi");
    // Must follow loadLayout, since bind fills face_ and frame_.
    NSGameHelper::setMonsterIconDetailByTid(typeID, rank, {.picture = face_, .frame = frame_});
}

void Vey_NodeRoleSkinGer::bind(LayoutBinder& layout) {
    layout.member("sprite_face", face_);
    layout.member("sprite_quality", frame_);
    layout.member("m_pmenu", menu_);
    layout.button("onIconClick", [this] {
        // Checked at the tap and not when binding, so setIsClick can still be called after
        // construction, as the skin window does.
        if (isClick_ && typeID_ != 0) openGerDetailByType(typeID_);
    });
}

void Vey_NodeRoleSkinGer::setMenuTouch(bool enabled) {
    menu_->setTouchEnabled(enabled);
}
