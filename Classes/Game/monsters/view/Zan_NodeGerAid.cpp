#include "Game/monsters/view/Zan_NodeGerAid.h"

#include "Game/growth/data/Vey_RoleSkinData.h"
#include "Game/monsters/data/GerData.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/nodes/Sprite.h"

TrainerHead TrainerHead::ofPlayer() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    return {role->getTitle(), role->isMale(), Vey_RoleSkinData::getInstance()->getCurrentSkinID(),
            role->getLevel()};
}

Zan_NodeGerAid::Zan_NodeGerAid(OnTap onTap) : onTap_(std::move(onTap)) {
    loadLayout("ccbfiles/obj_gerportrait_skipper.ccbi");
}

Zan_NodeGerAid::Zan_NodeGerAid(const GerData& monster, OnTap onTap) : Zan_NodeGerAid(std::move(onTap)) {
    const GerTemplete* kind = monster.getTemplete();
    if (!kind) return;
    NSGameHelper::setSpriteFrame(face_, kind->getGerFace(monster.form()));
    NSGameHelper::setHeadFrame(frame_, kind->star, HeadFrame::monster, monster.quallity);
}

Zan_NodeGerAid::Zan_NodeGerAid(const TrainerHead& trainer, OnTap onTap) : Zan_NodeGerAid(std::move(onTap)) {
    lock_->setVisible(trainer.level < 1);
    NSGameHelper::setRoleIcon(face_, trainer.isMale, 0, trainer.titleId);
    if (trainer.skinId == 0) return;
    if (const auto* skin = Vey_RoleSkinData::getInstance()->getRoleSkinTempletBySkinID(trainer.skinId))
        NSGameHelper::setSpriteFrame(face_, skin->head);
}

void Zan_NodeGerAid::bind(LayoutBinder& layout) {
    layout.member("sprite_face", face_);
    layout.member("sprite_quality", frame_);
    layout.member("m_pNodeSelect", selectionMark_);
    layout.member("NodeLock", lock_);
    layout.button("onIconClick", &Zan_NodeGerAid::onIconClick);
}

void Zan_NodeGerAid::onIconClick() {
    completeOpenTutorialStep();
    if (onTap_ && !lock_->isVisible()) onTap_();
}
