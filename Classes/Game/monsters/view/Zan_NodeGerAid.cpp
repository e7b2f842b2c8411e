/*
 * Builds the head for one line-up position from a monster, a trainer or a bare layout. All
 * constructors end in the one that takes a layout, which stores the tap action, loads the layout
 * and binds its parts; the others then fill in the face and frame. Layouts differ in the marks
 * they hold, so the optional marks are checked before use. A tap first reports to the tutorial and
 * then runs the stored action.
 */
#include "Game/monsters/view/Zan_NodeGerAid.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/GerData.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr std::string_view headLayout = "ccbfiles/obj_gerportrait_skipper.ccbi";

}  // namespace

TrainerHead TrainerHead::ofPlayer() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    return {role->getTitle(), role->isMale(), Vey_RoleSkinData::getInstance()->getCurrentSkinID(),
            role->getLevel()};
}

Ref<Zan_NodeGerAid> Zan_NodeGerAid::createOpen(OnTap onTap, Guided guided) {
    return make<Zan_NodeGerAid>("ccbfiles/obj_gerportrait_add.ccbi", std::move(onTap), guided);
}

Ref<Zan_NodeGerAid> Zan_NodeGerAid::createLocked(int unlockLevel) {
    // The empty action means that a tap on this mark runs nothing of its own.
    const auto mark = make<Zan_NodeGerAid>("ccbfiles/obj_gerportrait_locked.ccbi", OnTap{}, Guided::no);
    mark->info_->setText(std::string("Lv.") + shown::level(unlockLevel) + "\n开启");
    return mark;
}

Ref<Zan_NodeGerAid> Zan_NodeGerAid::createType(uint16_t typeId) {
    const auto icon = make<Zan_NodeGerAid>("ccbfiles/obj_general_icon2.ccbi", OnTap{}, Guided::no);
    // A temporary monster with nothing but its type set; its form and quality come from the
    // defaults of GerData.
    icon->showMonster({.typeID = typeId});
    icon->setMenuTouch(false);
    return icon;
}

// `guided_` must be set before loadLayout(), because bind() reads it. The initializer list takes
// care of that order.
Zan_NodeGerAid::Zan_NodeGerAid(std::string_view layout, OnTap onTap, Guided guided)
    : onTap_(std::move(onTap)), guided_(guided) {
    setAnchor({0.5f, 0.5f});
    loadLayout(layout);
}

Zan_NodeGerAid::Zan_NodeGerAid(const GerData& monster, OnTap onTap, Guided guided)
    : Zan_NodeGerAid(headLayout, std::move(onTap), guided) {
    // The delegated constructor has finished by now, so the face and the frame are already bound.
    showMonster(monster);
}

void Zan_NodeGerAid::showMonster(const GerData& monster) {
    const GerTemplete* kind = monster.getTemplete();
    // An unknown kind leaves the head as the layout draws it.
    if (!kind) return;
    NSGameHelper::setSpriteFrame(face_, kind->getGerFace(monster.form()));
    NSGameHelper::setHeadFrame(frame_, kind->star, HeadFrame::monster, monster.quallity);
}

Zan_NodeGerAid::Zan_NodeGerAid(const TrainerHead& trainer, OnTap onTap)
    : Zan_NodeGerAid(headLayout, std::move(onTap), Guided::no) {
    // Level 0 shows the lock and level 1 hides it. onIconClick() reads this visibility, so the
    // lock also decides whether taps count.
    lock_->setVisible(trainer.level < 1);
    // The icon of the title goes on first and remains when there is no skin or its template is not
    // found; otherwise the skin's head replaces it.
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
    layout.member("m_pNodActive", activeMark_);
    layout.member("m_pInfo", info_);
    layout.member("m_pmenu", menu_);
    if (guided_ == Guided::no) layout.member("tutorial", unusedAnchor_);
    layout.button("onIconClick", &Zan_NodeGerAid::onIconClick);
}

void Zan_NodeGerAid::setIsSelect(bool selected) {
    if (selectionMark_) selectionMark_->setVisible(selected);
}

void Zan_NodeGerAid::setActive(bool active) {
    if (activeMark_) activeMark_->setVisible(active);
}

void Zan_NodeGerAid::setMenuTouch(bool enabled) {
    menu_->setEnabled(enabled);
}

void Zan_NodeGerAid::onIconClick() {
    // Runs on every tap that arrives, even if the head is locked or has no action.
    completeOpenTutorialStep();
    // A layout without a lock counts as unlocked.
    if (onTap_ && !(lock_ && lock_->isVisible())) onTap_();
}
