/*
 * Shows an awakening skill's icon and keeps a single mark among the icons by broadcast. Marking an
 * icon announces its index; a marked icon that hears another index clears its own mark. Icons with
 * the same index therefore do not clear each other.
 */
#include "Game/monsters/view/detail/Vey_NodeAwakeSkill.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/Vey_AwakeManager.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Sprite.h"

Vey_NodeAwakeSkill::Vey_NodeAwakeSkill(uint32_t skillId, int index, bool canClick)
    : index_(index), canClick_(canClick) {
    loadLayout("ccbfiles/obj_awake_skillicon.ccbi");
    const Vey_AwakeSkillData* skill = valueAt(Vey_AwakeManager::getInstance()->getAwakeSkillMap(), skillId);
    skill_->setVisible(skill != nullptr);
    none_->setVisible(skill == nullptr);
    if (!skill) return;
    NSGameHelper::setSpriteFrame(icon_, skill->skillIconFile);
    NSGameHelper::setHeadFrame(frame_, skill->skillRank, HeadFrame::monster);
}

void Vey_NodeAwakeSkill::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSelect", mark_);
    layout.member("m_pSkillNode", skill_);
    layout.member("m_pNoneNode", none_);
    layout.member("m_pNoneText", noneText_);
    layout.member("m_pIcon", icon_);
    layout.member("m_pIconFrame", frame_);
    layout.button("onSelectClick", &Vey_NodeAwakeSkill::onSelectClick);
}

// onExit ends the subscription but leaves the mark, so an icon that comes back still marked has to
// subscribe again.
void Vey_NodeAwakeSkill::onEnter() {
    Widget::onEnter();
    observeWhileMarked();
}

void Vey_NodeAwakeSkill::onExit() {
    engine::stopObserving(this, selectionChanged);
    Widget::onExit();
}

void Vey_NodeAwakeSkill::onSelectClick() {
    if (canClick_ && !mark_->isVisible()) setSelected(true);
}

void Vey_NodeAwakeSkill::hideNoneText() {
    noneText_->setVisible(false);
}

void Vey_NodeAwakeSkill::setSelected(bool selected) {
    mark_->setVisible(selected);
    // Announced before this icon subscribes; the one marked until now is already listening and
    // clears itself.
    if (selected) engine::notify(selectionChanged, std::to_string(index_));
    observeWhileMarked();
}

void Vey_NodeAwakeSkill::observeWhileMarked() {
    if (!mark_->isVisible()) return engine::stopObserving(this, selectionChanged);
    engine::observe(this, selectionChanged, [this](std::string_view index) {
        // Clearing the mark announces nothing, so the broadcast does not echo, and it ends this
        // icon's subscription.
        if (index != std::to_string(index_)) setSelected(false);
    });
}
