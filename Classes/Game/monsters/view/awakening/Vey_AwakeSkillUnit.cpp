/*
 * Draws one row of the awakening list. The constructor loads the layout, shows the node that
 * matches the slot's state, and fills in the skill only for an awakened slot. The row keeps its
 * slot but not its monster, so the reset button asks the window around it for that.
 */
#include "Game/monsters/view/awakening/Vey_AwakeSkillUnit.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/monsters/data/Vey_AwakeManager.h"
#include "Game/monsters/view/awakening/Vey_LayerAwakeMain.h"
#include "Game/monsters/view/awakening/Vey_LayerResetAwake.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Vey_AwakeSkillUnit::Vey_AwakeSkillUnit(AwakeSlotState state, uint8_t slot, uint32_t skillId, int neededRank)
    : slot_(slot) {
    loadLayout("ccbfiles/obj_awake_skill.ccbi");
    title_->setText(std::string("觉醒 +") + shown::count(slot) + ":");
    // The slot before this one must be awakened too: slot 3 with a needed rank of 8 reads +8 and
    // +2.
    unlockText_->setText(format("(解封条件:进阶+%d 完成觉醒+%d)", neededRank, slot - 1));
    awakened_->setVisible(state == AwakeSlotState::awakened);
    next_->setVisible(state == AwakeSlotState::next);
    locked_->setVisible(state == AwakeSlotState::locked);
    if (state == AwakeSlotState::awakened) showSkill(skillId);
}

void Vey_AwakeSkillUnit::bind(LayoutBinder& layout) {
    layout.member("m_pAwakeLevel", title_);
    layout.member("m_pActiveNode", awakened_);
    layout.member("m_pUnActiveNode", next_);
    layout.member("m_pLockNode", locked_);
    layout.member("m_pIcon", icon_);
    layout.member("m_pIconFrame", frame_);
    layout.member("m_pSkillName", name_);
    layout.member("m_pDes", description_);
    layout.member("m_pUnlockDes", unlockText_);
    layout.button("onResetClick", &Vey_AwakeSkillUnit::onResetClick);
}

void Vey_AwakeSkillUnit::showSkill(uint32_t skillId) {
    const Vey_AwakeSkillData* skill = valueAt(Vey_AwakeManager::getInstance()->getAwakeSkillMap(), skillId);
    // An id that the table lacks leaves the layout's own icon and texts in place.
    if (!skill) return;
    NSGameHelper::setSpriteFrame(icon_, skill->skillIconFile);
    NSGameHelper::setHeadFrame(frame_, skill->skillRank, HeadFrame::monster);
    showAwakeSkillTexts(*skill, *name_, *description_);
}

void Vey_AwakeSkillUnit::onResetClick() {
    // Looked up at the click, since the row is built before it is added to a window. Without a
    // window or a monster the click does nothing.
    auto* window = findAncestor<Vey_LayerAwakeMain>();
    if (const GerData* monster = window ? window->getGerData() : nullptr)
        window->pushLayer(make<Vey_LayerResetAwake>(monster->gerID, slot_), Push::onTop);
}

void showAwakeSkillTexts(const Vey_AwakeSkillData& skill, Label& name, Label& description) {
    name.setText(skill.skillName);
    description.setText(skill.skillDescription);
    for (Label* label : {&name, &description}) NSGameHelper::setQualityColor(label, skill.skillRank);
}
