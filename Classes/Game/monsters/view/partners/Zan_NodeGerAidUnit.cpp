/*
 * Fills a row with a monster's icon, name, stars and partner bonus, all in the constructor. The
 * row sends no request itself: its buttons find the Zan_LayerGerAidList they sit in and call it to
 * seat or remove the monster, or push the growth window through it. The role decides what the
 * first button says and does.
 */
#include "Game/monsters/view/partners/Zan_NodeGerAidUnit.h"

#include "Game/items/data/ItemTables.h"
#include "Game/monsters/data/GerBonuses.h"
#include "Game/monsters/data/PartnerRules.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhance.h"
#include "Game/monsters/view/partners/Zan_LayerGerAidList.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"

Zan_NodeGerAidUnit::Zan_NodeGerAidUnit(uint64_t uid, Role role) : uid_(uid), role_(role) {
    loadLayout("ccbfiles/obj_general_unit5.ccbi");
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    // Without a monster both buttons are hidden, so a blank row cannot ask for anything.
    button_->setVisible(monster != nullptr);
    rankUpButton_->setVisible(monster != nullptr);
    if (!monster) return;

    // A candidate's button keeps the title that the layout gives it.
    if (role == Role::partner) NSGameHelper::setControlButtonTitleAllState(button_, "卸  下");
    if (const Ref<Zan_NodeGer> icon = Zan_NodeGer::create(uid)) {
        icon->setRank(false);
        icon->setMenuTouch(true);
        icon->setIsClick(true);
        addCentered(*iconHolder_, icon);
    }
    const int star = monster->getTemplateStar();
    name_->setText(Zan_GerManager::getInstance()->getGerRealName(uid));
    NSGameHelper::setQualityColor(name_, star);
    stars_.show(star);
    // Null for a monster without a bonus entry; the labels then show the text for a bonus of 0.
    const RankAddTempLete* bonus = partnerBonusOf(*monster);
    attackBonus_->setText(statBonusText(bonus ? bonus->attackAdd : 0));
    hpBonus_->setText(statBonusText(bonus ? bonus->hpAdd : 0));
    // Without a text for this star the label keeps what the layout put there.
    if (const auto note = partnerStepText(static_cast<uint8_t>(star))) stepNote_->setText(*note);
}

void Zan_NodeGerAidUnit::bind(LayoutBinder& layout) {
    layout.member("IconPos", iconHolder_);
    layout.member("name", name_);
    layout.member("m_pAttackAdd", attackBonus_);
    layout.member("m_pHpAdd", hpBonus_);
    layout.member("m_pDescrible", stepNote_);
    layout.member("btn_1", button_);
    layout.member("m_pBuntonEntrance", rankUpButton_);
    stars_.bind(layout);
    layout.button("onButton1Clicked", &Zan_NodeGerAidUnit::onButton1Clicked);
    layout.button("onEnranceClick", &Zan_NodeGerAidUnit::onEnranceClick);
}

void Zan_NodeGerAidUnit::onButton1Clicked() {
    // The list is looked up at the tap. A row that stands outside such a list ignores it.
    if (auto* list = findAncestor<Zan_LayerGerAidList>())
        role_ == Role::partner ? list->cs_ger_dequeue(uid_) : list->cs_ger_standup(uid_);
}

void Zan_NodeGerAidUnit::onEnranceClick() {
    if (auto* list = findAncestor<Zan_LayerGerAidList>())
        list->pushLayer(make<Zan_LayerGerEnhance>(uid_), Push::inPlace);
}
