/*
 * Builds a small icon from an owned monster's id. The monster and its template are read once,
 * while the icon is made; afterwards only the id is kept, and a tap uses it to open the details.
 */
#include "Game/monsters/view/Zan_NodeGer1.h"

#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Sprite.h"

Ref<Zan_NodeGer1> Zan_NodeGer1::create(uint64_t uid) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    const GerTemplete* kind = monster ? monster->getTemplete() : nullptr;
    // The constructor takes references, so both pointers must be checked before this.
    return kind ? make<Zan_NodeGer1>(*monster, *kind) : nullptr;
}

Zan_NodeGer1::Zan_NodeGer1(const GerData& monster, const GerTemplete& kind) : uid_(monster.gerID) {
    loadLayout("ccbfiles/obj_enhance_gerlevel.ccbi");
    NSGameHelper::setMonsterIconDetailByTid(kind.typeID, monster.quallity, {.picture = face_});
    // The frame is only tinted by star, and so is not passed to the call above.
    NSGameHelper::setColorByStar(frame_, kind.star);
    level_.showNumber(monster.level);
}

void Zan_NodeGer1::bind(LayoutBinder& layout) {
    layout.member("sprite_face", face_);
    layout.member("sprite_quality", frame_);
    layout.member("text_level", level_.text);
    layout.button("onIconClick", &Zan_NodeGer1::onIconClick);
}

void Zan_NodeGer1::onIconClick() {
    // Taps do nothing until setIsClick(true), since the flag starts as false.
    if (isClick_) openGerDetail(uid_);
}
