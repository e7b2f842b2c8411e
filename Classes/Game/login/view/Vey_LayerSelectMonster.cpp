/*
 * Lets the player look through the starters and their abilities, then sends the pick to the
 * server. The whole display follows from three fields, choice_, ability_ and view_: the buttons
 * change them through select(), and onResetWnd() redraws everything from them. A pick ends in
 * onMonsterSelectConfirmed(), whether it comes from the commit button or from the confirmation
 * window. From there the starter goes either to the role creation scene, if this window lies
 * within one, or straight to the server, whose reply opens the loading layer.
 */
#include "Game/login/view/Vey_LayerSelectMonster.h"

#include "Common/Lookup.h"
#include "Game/login/view/Vey_LayerSelectGerConfirm.h"
#include "Game/login/view/Zan_SceneLoading.h"
#include "Game/login/view/Zan_SceneRoleCreate.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Vey_NodeGerSkill.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "Game/ui/view/sceneWith.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

using SpecialButton = Vey_NodeButtonTrSpecial;

// The order matters: the pictures of the specialization sheet must be loaded before widgets use
// them, and addButtons() puts its buttons into holders that exist only once the layout is bound.
// The starters and the specialization table are already there, loaded by the member initializers.
Vey_LayerSelectMonster::Vey_LayerSelectMonster() {
    engine::loadSheet(specializations_.resource);
    loadLayout("ccbfiles/gui_role_chooseger.ccbi");
    addButtons();
}

Ref<Scene> Vey_LayerSelectMonster::scene() {
    return sceneWith(make<Vey_LayerSelectMonster>());
}

void Vey_LayerSelectMonster::bind(LayoutBinder& layout) {
    layout.member("m_pNodeGerInfo", monsterView_);
    layout.member("m_pSelectEffect", selectEffect_);
    layout.members("m_pShape{}Sprite", formPictures_);
    layout.members("m_pShape{}Name", formNames_);
    layout.member("m_pDes", description_);
    layout.members("m_pNodeSkill{}", skills_, 0);
    layout.member("m_pNodeDescribleChange", abilityView_);
    layout.member("m_pGerSprite", picture_);
    layout.member("m_pChangeName", abilityName_);
    layout.member("m_pChangeCondition", condition_);
    layout.member("m_pChangeEffect", effect_);
    layout.member("m_pChangeDiscribe", abilityText_);
    layout.members("m_pItems{}", choiceHolders_);
    layout.members("m_pDetailItems{}", abilityHolders_);
    // Returns from an ability to the monster and keeps the choice and ability as they were.
    layout.button("onClick", [this] { select(choice_, ability_, View::monster); });
    layout.button("onBackClicked", &Vey_LayerSelectMonster::onBackClicked);
    layout.button("onCommitClick", &Vey_LayerSelectMonster::onCommitClick);
}

// Puts one button in each holder and keeps a reference to it, as showButtons() sets its data and
// selection later. Each callback captures its own index by value.
void Vey_LayerSelectMonster::addButtons() {
    const auto addButton = [](Node& holder, SpecialButton::Kind kind, std::function<void()> onTap) {
        const auto button = make<SpecialButton>(kind);
        button->setCallBack(std::move(onTap));
        addCentered(holder, button);
        return button;
    };
    for (size_t i = 0; i < starterCount; ++i) {
        // A tap on a starter starts at its first ability: the button at index 1 calls select(1, 0,
        // View::ability).
        choiceButtons_[i] = addButton(*choiceHolders_[i], SpecialButton::Kind::title,
                                      [this, i] { select(i, 0, View::ability); });
    }
    for (size_t i = 0; i < abilityCount; ++i) {
        abilityButtons_[i] = addButton(*abilityHolders_[i], SpecialButton::Kind::detail,
                                       [this, i] { select(choice_, i, View::ability); });
    }
}

// The one place that changes what is shown. It only records the state and marks the window dirty,
// so the widgets need no updates of their own here.
void Vey_LayerSelectMonster::select(size_t choice, size_t ability, View view) {
    choice_ = choice;
    ability_ = ability;
    view_ = view;
    dirty();
}

// Drawing

void Vey_LayerSelectMonster::onResetWnd() {
    abilityView_->setVisible(view_ == View::ability);
    monsterView_->setVisible(view_ == View::monster);
    selectEffect_->setVisible(view_ == View::monster);
    showButtons();
    // An id missing from the table gives null, and the ability texts then stay as they were.
    if (const Vey_TRDes* ability = valueAt(specializations_.descriptions, abilityId(choice_, ability_)))
        showAbility(*ability);
    // choice_ is bounded by the number of buttons, not by the number of starters loaded, so the
    // lookup may give null. The monster is then left undrawn.
    const Starter* starter = elementAt(starters_, choice_);
    const auto* monster =
        starter ? Zan_GerManager::getInstance()->getGerTempleteByID(starter->typeID) : nullptr;
    if (monster) showMonster(*starter, *monster);
}

void Vey_LayerSelectMonster::showButtons() {
    const auto show = [this](SpecialButton& button, int id, bool selected) {
        const Vey_TRDes* description = valueAt(specializations_.descriptions, id);
        if (description) button.setData(*description, SpecialButton::Look::selected);
        button.setIsSelect(selected);
    };
    // The starters' titles have the ids from 1 in the same table as the abilities, so choice 0
    // takes its title from id 1.
    for (size_t i = 0; i < starterCount; ++i) show(*choiceButtons_[i], static_cast<int>(i) + 1, i == choice_);
    for (size_t i = 0; i < abilityCount; ++i)
        show(*abilityButtons_[i], abilityId(choice_, i), view_ == View::ability && i == ability_);
}

void Vey_LayerSelectMonster::showMonster(const Starter& starter, const GerTemplete& monster) {
    NSGameHelper::setSpriteFrame(picture_, monster.getGerCard());
    for (size_t i = 0; i < formPictures_.size(); ++i) {
        // The forms count from 1: the first picture asks for card 1 and the third for card 3.
        NSGameHelper::setSpriteFrame(formPictures_[i], monster.getGerCard(static_cast<int>(i) + 1));
        NSGameHelper::setSpriteFrameWithFrameCache(formNames_[i], starter.formNames[i]);
    }
    description_->setText(monster.gerDescription);
    for (size_t i = 0; i < skills_.size(); ++i) {
        const Zan_SkillData* skill = Zan_SkillManager::getInstance()->getSkillDataByID(monster.skillIDs[i]);
        // This runs at every redraw, so the old skill nodes must go or the new ones would pile up
        // on them.
        skills_[i]->removeAllChildren();
        addCentered(*skills_[i], make<Vey_NodeGerSkill>(skill));
    }
}

void Vey_LayerSelectMonster::showAbility(const Vey_TRDes& ability) {
    abilityName_->setText(ability.name);
    condition_->setText(ability.condition);
    effect_->setText(ability.effect);
    abilityText_->setText(describeStartingAbility(ability.des, choice_, ability_));
}

// Choosing

void Vey_LayerSelectMonster::onBackClicked() {
    // The flag is set at the account login when the account already has a role. Such a player came
    // straight here for a missing starter and has to pick one; during role creation the window may
    // close.
    if (Zan_ServerList::getInstance()->getisCreateRole()) return Zan_Message::showMessage("请带上一个精灵吧");
    popLayer(Reset::no);
}

void Vey_LayerSelectMonster::onCommitClick() {
    // Checked here too, because the specialization below is computed from choice_ even if
    // onMonsterSelectConfirmed() would turn the choice down.
    if (choice_ >= starters_.size()) return;
    onMonsterSelectConfirmed(static_cast<uint16_t>(choice_));
    // The server takes requests in order, so this one does not wait for the other's reply.
    Vey_TrainerData::getInstance()->cs_trSpecial_select(
        static_cast<int16_t>(Specialization::water + choice_));
}

void Vey_LayerSelectMonster::goConfirm(uint16_t choice) {
    // Two limits apply: the choice must name a loaded starter, and it must have a confirmation
    // layout. With four starters, choice 3 passes the first test but is only logged by the second.
    if (choice >= starters_.size()) return;
    if (choice >= Vey_LayerSelectGerConfirm::layoutCount)
        return logInfo("[Error]::Can not create confirm window");
    pushLayer(make<Vey_LayerSelectGerConfirm>(choice, starters_[choice]), Push::onTop);
}

void Vey_LayerSelectMonster::onMonsterSelectConfirmed(uint16_t choice) {
    const Starter* starter = elementAt(starters_, choice);
    if (!starter) return;
    // Role creation makes the role first, or only takes the starter once it has made it; either way its
    // reply leads on, and a second listener here would load the game twice.
    if (auto* creation = findAncestor<Zan_SceneRoleCreate>())
        return creation->onMonsterSeleted(starter->typeID);
    // Reached when no role creation scene lies above, as for a role that still lacks its starter.
    listen(&Vey_LayerSelectMonster::sc_role_select_ger);
    cs_role_select_ger(starter->typeID);
}

void Vey_LayerSelectMonster::sc_role_select_ger(const Partial<RoleSelectGerResult>& reply) {
    // One reply ends the wait; another attempt listens anew.
    stopListening(RoleSelectGerResult::id);
    // A reply without its result still ends the wait, and the player may try again.
    if (!reply.complete) return Zan_Message::removeALLMessage();
    // The loading layer opens only when reportStarterResult() returns true, so after a refusal the
    // player stays at the pick.
    if (reportStarterResult(reply)) addChild(make<Zan_SceneLoading>());
}
