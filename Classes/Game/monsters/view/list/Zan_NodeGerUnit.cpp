/*
 * Draws one owned monster and offers the buttons that suit the kind of list around it. The
 * constructor fills the row, then setUnitType chooses the buttons, which create does in one go.
 * The row keeps only the monster's uid and looks the data up again on use, since the monster may
 * vanish while the row is on screen. Taps look for an enclosing window with the right interface,
 * and picked monsters are handed to the window that opened the picker.
 */
#include "Game/monsters/view/list/Zan_NodeGerUnit.h"

#include "Common/text/Format.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/CardDressing.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhance.h"
#include "Game/monsters/view/growth/Zan_LayerGerUpdate.h"
#include "Game/monsters/view/list/GerRowHosts.h"
#include "Game/monsters/view/list/Vey_BagSpriteIcon.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Ref<Zan_NodeGerUnit> Zan_NodeGerUnit::create(uint64_t uid, GerRowType type, Icon icon) {
    // Here the flag is the team's answer; a caller that needs another meaning, as the mirror's
    // list does, uses the constructor and setUnitType itself.
    const auto row = make<Zan_NodeGerUnit>(uid, Zan_TeamData::getInstance()->checkInTeam(uid), icon);
    row->setUnitType(type);
    return row;
}

Zan_NodeGerUnit::Zan_NodeGerUnit(uint64_t uid, bool lineUpFlag, Icon icon)
    : uid_(uid), lineUpFlag_(lineUpFlag) {
    // The layout must be loaded first, because that fills the node members used from here on.
    loadLayout("ccbfiles/obj_general_unit.ccbi");
    const GerData* monster = findMonster();
    contents_->setVisible(monster != nullptr);
    if (!monster) return;
    showMonster(*monster, icon);
    // Only a monster outside the line-up is offered to the tutorial, and only if the layout has
    // such a node.
    if (!lineUpFlag && tutorialAnchor_) tutorialAnchors().offer("tutorial", tutorialAnchor_);
}

void Zan_NodeGerUnit::bind(LayoutBinder& layout) {
    layout.member("contents", contents_);
    layout.member("node_icon", iconHolder_);
    layout.member("level_name", name_);
    layout.member("text_attack", attack_);
    layout.member("text_hp", hp_);
    layout.member("sprite_country", kingdom_);
    layout.member("sprite_inbattle", inBattleMark_);
    layout.member("m_pIsAid", partnerMark_);
    layout.member("onSoldSelect", saleTick_);
    layout.member("onSoldSelect2", tick_);
    layout.member("tutorial", tutorialAnchor_);
    stars_.bind(layout);
    bindButtons(layout);
}

void Zan_NodeGerUnit::bindButtons(LayoutBinder& layout) {
    layout.member("m_pNodeNomal", growth_);
    layout.member("m_pNodeSale", sale_);
    layout.member("m_pNodeChange", standUp_);
    layout.member("m_pNodeDown", unload_);
    layout.member("m_pNodeChoose", chooseSeveral_);
    layout.member("m_pNodeChooseMega", chooseMega_);
    layout.member("m_pNodeChooseNone", choose_);
    layout.button("onGerClick", &Zan_NodeGerUnit::onGerClick);
    layout.button("onUpdateClick", &Zan_NodeGerUnit::onUpdateClick);
    layout.button("onEnhanceClick", &Zan_NodeGerUnit::onEnhanceClick);
    layout.button("onSoldClick", [this] { changeSel(); });
    layout.button("onChangeClick", &Zan_NodeGerUnit::onChangeClick);
    layout.button("onDownClick", &Zan_NodeGerUnit::onDownClick);
    layout.button("onChooseClick", &Zan_NodeGerUnit::onChooseClick);
    layout.button("onChooseMegaClick", &Zan_NodeGerUnit::onChooseMegaClick);
    layout.button("onChooseNoneClick", &Zan_NodeGerUnit::onChooseNoneClick);
}

const GerData* Zan_NodeGerUnit::findMonster() const {
    return Zan_GerManager::getInstance()->getGerDataByUID(uid_);
}

// Drawing

void Zan_NodeGerUnit::showMonster(const GerData& monster, Icon icon) {
    // The bag icon is built without touching this row's own line-up and partner marks; only the
    // plain icon sets them.
    if (icon == Icon::bag) {
        addCentered(*iconHolder_, make<Vey_BagSpriteIcon>(monster, Vey_BagNodeIcon::Use::plain));
    } else {
        addCentered(*iconHolder_, Zan_NodeGer::create(uid_));
        // The flag and the position together tell the cases apart: flag set with position 2 gives
        // the line-up mark, flag set with position 0 the partner mark, and no flag gives neither.
        inBattleMark_->setVisible(lineUpFlag_ && monster.pos != 0);
        partnerMark_->setVisible(lineUpFlag_ && monster.pos == 0);
    }
    name_->setText(Zan_GerManager::getInstance()->getGerRealName(uid_));
    attack_->setText(shown::count(monster.attack));
    hp_->setText(shown::count(monster.hpMax));
    const GerTemplete* kind = monster.getTemplete();
    // Without a template the row still shows name, attack and health, but has zero stars and skips
    // the colour and kingdom, which need the template.
    stars_.show(kind ? kind->star : 0);
    if (!kind) return;
    NSGameHelper::setQualityColor(name_, kind->star);
    CardDressing::showKingdom(*kingdom_, kind->kingdom);
}

// Sets each button group from the type, so one call replaces the choice of an earlier one. The
// head is different: a picking type turns it off and no other type turns it on again.
void Zan_NodeGerUnit::setUnitType(GerRowType type) {
    using enum GerRowType;
    type_ = type;
    const GerData* monster = findMonster();
    if (!monster) return;
    const bool picksOne = type == levelUpTarget || type == rankUpTarget || type == rankUpMaterial;
    if (picksOne) isHeadCanClick_ = false;
    // In the mirror's list the flag means that the monster may be chosen, so a choosable one at
    // position 0 would otherwise be marked as a partner.
    if (type == mirror) partnerMark_->setVisible(false);
    growth_->setVisible(type == growth && !isExperienceGerType(monster->typeID));
    standUp_->setVisible((type == standUp || type == standUpOrUnload) && !lineUpFlag_);
    // For standUpOrUnload, a monster without the flag gets the stand-up button, one with the flag
    // at position 3 gets unload, and a partner at position 0 gets neither.
    unload_->setVisible(type == standUpOrUnload && lineUpFlag_ && monster->pos != 0);
    choose_->setVisible(picksOne || (type == mirror && lineUpFlag_));
    chooseSeveral_->setVisible(type == food);
    sale_->setVisible(type == sale);
    chooseMega_->setVisible(type == megaMaterial);
}

bool Zan_NodeGerUnit::changeSel() {
    // Sale rows have a tick node of their own. The type therefore has to be set before the first
    // toggle, or the wrong node is switched.
    Node* tick = type_ == GerRowType::sale ? saleTick_ : tick_;
    tick->setVisible(!tick->isVisible());
    return tick->isVisible();
}

// Details and growth

void Zan_NodeGerUnit::onGerClick() {
    const GerData* monster = findMonster();
    // Experience monsters have no details to open here, and a monster that is gone is ignored.
    if (isHeadCanClick_ && monster && !isExperienceGerType(monster->typeID)) openGerDetail(uid_);
}

void Zan_NodeGerUnit::onUpdateClick() {
    Zan_LayerWindow* host = enclosingWindow<GerRowHost>(*this);
    // The monster is looked up again at the tap, because it may have been used up since the row
    // was drawn.
    if (host && findMonster())
        host->pushLayer(Zan_LayerGerUpdate::create(uid_, Zan_LayerGerUpdate::From::elsewhere), Push::inPlace);
}

void Zan_NodeGerUnit::onEnhanceClick() {
    Zan_LayerWindow* host = enclosingWindow<GerRowHost>(*this);
    if (host && findMonster()) host->pushLayer(make<Zan_LayerGerEnhance>(uid_), Push::inPlace);
}

// Picking

void Zan_NodeGerUnit::onChangeClick() {
    completeOpenTutorialStep();
    // The picker knows which place is being filled, so the row passes only its uid. Outside a
    // picker the tap sends nothing.
    if (const auto* picker = findAncestor<StandUpPicker>()) picker->cs_ger_standup(uid_);
}

void Zan_NodeGerUnit::onDownClick() {
    // The ancestor is needed only as proof that the row stands in such a list; the request itself
    // uses nothing from it.
    if (findAncestor<StandUpPicker>()) StandUpPicker::cs_ger_unload(uid_);
}

void Zan_NodeGerUnit::onChooseNoneClick() {
    Zan_LayerWindow* picker = enclosingWindow<MaterialPicker>(*this);
    if (!picker || !findMonster()) return;
    // The opener is reached through the picker, so the choice is handed over before the picker is
    // popped.
    handOver(picker->getLogicParent());
    // The mirror merely stores the uid it is given and does not redraw, so it needs the reset to
    // show the new choice. The other lists pop without one.
    picker->popLayer(type_ == GerRowType::mirror ? Reset::yes : Reset::no);
}

// Delivers the uid only if the row's type and the opener's interface both match. A cast to an
// interface that the opener lacks yields null, so a mismatch does nothing. RankUpTaker serves two
// types, and the type decides whether the uid becomes the target or the material.
void Zan_NodeGerUnit::handOver(Zan_LayerWindow* opener) const {
    using enum GerRowType;
    auto* levelUp = dynamic_cast<LevelUpTargetTaker*>(opener);
    auto* rankUp = dynamic_cast<RankUpTaker*>(opener);
    auto* mirrorWindow = dynamic_cast<MirrorTaker*>(opener);
    auto* compose = dynamic_cast<MegaMaterialTaker*>(opener);
    if (type_ == levelUpTarget && levelUp) levelUp->readLoadGer(uid_);
    if (type_ == rankUpTarget && rankUp) rankUp->resetGerID(uid_);
    if (type_ == rankUpMaterial && rankUp) rankUp->resetCostGerID(uid_);
    if (type_ == mirror && mirrorWindow) mirrorWindow->setGerUID(uid_);
    if (type_ == megaMaterial && compose) {
        compose->resetMegaMaterialGerID(uid_);
        // Called after the material is stored, so that the update follows the new choice.
        compose->updatebtn();
    }
}

void Zan_NodeGerUnit::onChooseClick() {
    // The tick follows the picker's answer instead of toggling, because the picker can refuse a
    // monster when the selection is full.
    if (auto* picker = findAncestor<FoodPicker>()) tick_->setVisible(picker->changeSelect(uid_));
}
