/*
 * Rerolls the skill of one awakened slot through requests to the server. A rolled skill waits in
 * the monster's resetAwakeMap, and while it is there the window offers to take it or to roll again
 * instead of the first roll. Rolls and exchanges that succeed play a timeline with the buttons
 * off, and its end redraws the window from the monster's data. The reply to a cancelled skill
 * redraws without a timeline.
 */
#include "Game/monsters/view/awakening/Vey_LayerResetAwake.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/Vey_AwakeManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/awakening/Vey_AwakeConsumeIcon.h"
#include "Game/monsters/view/awakening/Vey_AwakeSkillUnit.h"
#include "Game/monsters/view/detail/Vey_NodeAwakeSkill.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"

namespace {

// From this rank up, rolling over a pending skill asks first: rank 5 brings the confirmation, rank
// 4 rolls at once.
constexpr int lowestRareSkillRank = 5;

const Vey_AwakeSkillData* findSkill(uint32_t skillId) {
    return valueAt(Vey_AwakeManager::getInstance()->getAwakeSkillMap(), skillId);
}

}  // namespace

Vey_LayerResetAwake::Vey_LayerResetAwake(uint64_t uid, uint8_t slot) : GerGrowthWindow(uid), slot_(slot) {
    loadLayout("ccbfiles/gui_awake_reset.ccbi");
    timelines()->setOnComplete(guarded(this, &Vey_LayerResetAwake::dirty));
    listen<AwakeRecastGerResult>(
        [this](const auto& reply) { celebrate(reply.result, *rollEffect_, "roll"); });
    listen<AwakeExchangeSkillResult>(
        [this](const auto& reply) { celebrate(reply.result, *takeEffect_, "reset"); });
    onArrival({AwakeCancelSkillResult::id}, [this] {
        Zan_Message::removeALLMessage();
        dirty();
    });
}

void Vey_LayerResetAwake::bind(LayoutBinder& layout) {
    layout.members("m_pNeedNode{}", costs_);
    layout.member("m_pNeedParentNode", costArea_);
    layout.member("m_pCardNode", card_);
    layout.member("m_pSkillNode", current_.icon);
    layout.member("m_pSkillNodeName", current_.name);
    layout.member("m_pSkillNodeDes", current_.description);
    layout.member("m_pNoneNode", pending_.icon);
    layout.member("m_pNoneNodeName", pending_.name);
    layout.member("m_pNoneNodeDes", pending_.description);
    layout.member("m_pResetNode", rollPart_);
    layout.member("m_pOKandCancelNode", decisionPart_);
    layout.member("m_pResetMenuItem", roll_);
    layout.member("m_pOKMenuItem", take_);
    layout.member("m_pCancelMenuItem", rollAgain_);
    layout.member("m_pRollNode", rollEffect_);
    layout.member("m_pResetNode1", takeEffect_);
    layout.button("OnResetClick", &Vey_LayerResetAwake::commit);
    layout.button("OnOKClick", &Vey_LayerResetAwake::OnOKClick);
    layout.button("OnCancelClick", &Vey_LayerResetAwake::OnCancelClick);
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

void Vey_LayerResetAwake::SkillPanel::clear() {
    icon->removeAllChildren();
    name->setText("");
    description->setText("");
}

// Adds to the panel without emptying it, so clear() must come first. Otherwise icons would pile
// up, and skill 0 would keep the texts of the skill before it.
void Vey_LayerResetAwake::SkillPanel::show(uint32_t skillId, int index) {
    const Ref<Vey_NodeAwakeSkill> skillIcon = make<Vey_NodeAwakeSkill>(skillId, index);
    // The slot is awakened: an empty result is a roll still to come, not a slot without awakening.
    skillIcon->hideNoneText();
    addCentered(*icon, skillIcon);
    if (const Vey_AwakeSkillData* skill = findSkill(skillId))
        showAwakeSkillTexts(*skill, *name, *description);
}

// Gives 0 both when no roll is waiting and when the monster is gone, so that callers have one
// value to test.
uint32_t Vey_LayerResetAwake::pendingSkill() const {
    const GerData* monster = getGerData();
    const uint32_t* skillId = monster ? valueAt(monster->resetAwakeMap, slot_) : nullptr;
    return skillId ? *skillId : 0;
}

void Vey_LayerResetAwake::onResetWnd() {
    const GerData* monster = getGerData();
    // Null when the monster is gone or the slot is not awakened. Both parts and the costs are then
    // hidden, and the panels stay empty.
    const uint32_t* skillId = monster ? valueAt(monster->awakeMap, slot_) : nullptr;
    const uint32_t rolled = pendingSkill();
    // Undoes what celebrate() did: without this the buttons would stay off and the effect would
    // stay on show after its timeline.
    setButtonsEnabled(true);
    rollEffect_->setVisible(false);
    takeEffect_->setVisible(false);
    // An awakened slot shows one of the two parts: the roll while nothing is pending, the decision
    // once a skill is.
    rollPart_->setVisible(skillId && rolled == 0);
    decisionPart_->setVisible(skillId && rolled != 0);
    costArea_->setVisible(skillId != nullptr);
    showCard(*card_);
    current_.clear();
    pending_.clear();
    if (!skillId) return;
    current_.show(*skillId, 1);
    pending_.show(rolled, 2);
    // A skill was found above, so the monster is not null here.
    showCosts(*monster);
}

void Vey_LayerResetAwake::showCosts(const GerData& monster) {
    for (Node* holder : costs_) holder->removeAllChildren();
    // The prices share the three holders, and a later one replaces what it reaches. After a list
    // of 3 items and then one of 1, holder 0 shows the second list's item, while 1 and 2 keep
    // those of the first.
    for (const auto* price :
         Vey_AwakeManager::getInstance()->tables().findRecastCosts(monster.typeID, slot_)) {
        for (size_t index = 0; index < std::min(price->consumeList.size(), costs_.size()); ++index) {
            const auto [item, needed] = price->consumeList[index];
            // An earlier price may have filled this holder, and the two icons would lie on top of
            // each other.
            costs_[index]->removeAllChildren();
            addCentered(*costs_[index], make<Vey_AwakeConsumeIcon>(item, needed));
        }
    }
}

void Vey_LayerResetAwake::setButtonsEnabled(bool enabled) {
    for (MenuItem* item : {roll_.get(), take_.get(), rollAgain_.get()}) item->setEnabled(enabled);
}

// Shared by the roll button, the roll-again button and the confirmation.
void Vey_LayerResetAwake::commit() {
    Zan_Message::showWait();
    Zan_GerManager::getInstance()->cs_awake_recast_ger(uid_, slot_);
}

void Vey_LayerResetAwake::OnOKClick() {
    Zan_Message::showWait();
    Zan_GerManager::getInstance()->cs_awake_exchange_skill(uid_, slot_);
}

void Vey_LayerResetAwake::OnCancelClick() {
    const Vey_AwakeSkillData* rolled = findSkill(pendingSkill());
    // A pending skill that is missing or not in the table has no rank to compare, and is rolled
    // over without a question.
    if (!rolled || rolled->skillRank < lowestRareSkillRank) return commit();
    Zan_Message::showConfirm({.title = "觉醒提示",
                              .text = "训练师,您即将重置掉的觉醒属性为稀有属性,是否继续？",
                              .ok = "继续",
                              .cancel = "取消",
                              .onOk = guarded(this, &Vey_LayerResetAwake::commit)});
}

void Vey_LayerResetAwake::celebrate(uint8_t result, Node& effect, std::string_view timeline) {
    // The wait message goes before the result is looked at, so that a failure does not leave it
    // up.
    Zan_Message::removeALLMessage();
    if (result != gerResultOk) return;
    // Off until the redraw at the timeline's end, so that no second request starts from a skill
    // that is about to change on screen.
    setButtonsEnabled(false);
    effect.setVisible(true);
    timelines()->play(timeline);
}
