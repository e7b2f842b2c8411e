/*
 * Runs the exchange of a monster for an offered kind, from picking and paying to accepting or
 * refusing. The state lies partly in the compose manager, which holds the server's offer and its
 * monster, and partly in chosen_, the local pick. Requests go out through the manager; their
 * replies either start a timed animation that ends in a redraw or lead straight to one. onResetWnd
 * derives the whole stage from that state, so most paths simply mark the window dirty.
 */
#include "Game/monsters/view/mirror/Vey_LayerMirrorMain.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/monsters/view/mirror/Vey_LayerMirrorGerlist.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int mirrorRule = 1034;
// The time between a successful conversion and the redraw that reveals the offer.
constexpr float convertSeconds = 1.5f;
// The moments of a replacement.
constexpr float offerLeavesAt = 0.5f, monsterLeavesAt = 1.2f, replacedAt = 1.3f;

Vey_ComposeMgr& mirror() {
    return *Vey_ComposeMgr::getInstance();
}

}  // namespace

Vey_LayerMirrorMain::Vey_LayerMirrorMain() {
    // The manager has to hear each reply before the window does.
    mirror();
    loadLayout("ccbfiles/gui_main_mirror.ccbi");
    // The particles stay still until a reply restarts the pair that belongs to its effect: 0 and 1
    // for converting, 2 and 3 for replacing.
    for (engine::Particles* particles : particles_) particles->stop();
    listen(&Vey_LayerMirrorMain::sc_ger_mirror_convert);
    listen(&Vey_LayerMirrorMain::sc_ger_mirror_commit);
    redrawOn({GerMirrorInfoReply::id});
    onArrival(gerRemovals, [this] {
        // Removals elsewhere may take away the shown monster, so they cause a redraw unless a
        // decision is under way.
        if (!deciding_) dirty();
    });
}

void Vey_LayerMirrorMain::bind(LayoutBinder& layout) {
    layout.member("m_pGold", diamonds_);
    layout.member("m_pAddNode", emptyFace_);
    layout.member("m_pGerNode", before_);
    layout.member("m_pGerCardBF", card_);
    layout.member("m_pGerNameBF", name_);
    layout.member("m_pGerNodeAF", after_);
    layout.member("m_pGerCardAF", offerCard_);
    layout.member("m_GerNameAF", offerName_);
    layout.member("m_pTransformNode", convertPart_);
    layout.member("target_item_cost", price_);
    layout.member("m_pChangeNode", decisionPart_);
    layout.member("m_nMirrorNode", glass_);
    layout.member("m_pChangeMenu", changeButton_);
    layout.member("m_pConvertAnimation", convertEffect_);
    layout.member("m_pReplaceAnimation", replaceEffect_);
    layout.members("m_pParticle{}", particles_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
    layout.button("onRuleClicked", [] { showFunctionRule(mirrorRule); });
    layout.button("onAddClick", &Vey_LayerMirrorMain::onAddClick);
    // Adding and changing are the same act: both open the list, which bars whatever monster is
    // shown now.
    layout.button("onChangeClick", &Vey_LayerMirrorMain::onAddClick);
    layout.button("onGerDetailClick", &Vey_LayerMirrorMain::onGerDetailClick);
    layout.button("onTransformClick", &Vey_LayerMirrorMain::onTransformClick);
    layout.button("onReplaceclick", [this] { decide(MirrorChoice::replace); });
    layout.button("onAbandonClick", [this] { decide(MirrorChoice::abandon); });
}

const GerData* Vey_LayerMirrorMain::shownMonster() const {
    // The local pick comes before the server's monster, and 0 means none in both. The result is
    // also null when the uid belongs to a monster that is gone, so callers have to check it.
    const uint64_t uid = chosen_ != 0 ? chosen_ : mirror().getOldGerUID();
    return uid != 0 ? Zan_GerManager::getInstance()->getGerDataByUID(uid) : nullptr;
}

uint32_t Vey_LayerMirrorMain::price() const {
    const GerData* monster = shownMonster();
    // The cost depends on the star alone; 0 stands for no monster, not for a free conversion.
    return monster ? mirror().getConvertCostByStar(monster->getTemplateStar()) : 0;
}

void Vey_LayerMirrorMain::onResetWnd() {
    // The redraw ends the decision, so removals count again from here.
    deciding_ = false;
    const uint16_t offer = mirror().getNewGerTID();
    // An offer is for the monster that the server has in the mirror, whatever was picked since.
    if (offer != 0) chosen_ = mirror().getOldGerUID();
    // Has to come after the offer has corrected chosen_, or the card could show a monster the
    // offer is not for.
    const GerData* monster = shownMonster();

    showDiamonds();
    // Without monster or offer, the empty face and the glass show. A monster alone adds its card,
    // the convert part and the change button. An offer replaces the glass with the offered card
    // and the two decision buttons.
    emptyFace_->setVisible(!monster && offer == 0);
    before_->setVisible(monster != nullptr);
    glass_->setVisible(offer == 0);
    after_->setVisible(offer != 0);
    decisionPart_->setVisible(offer != 0);
    convertPart_->setVisible(monster && offer == 0);
    changeButton_->setVisible(monster && offer == 0);
    price_->setText(std::string("*") + shown::count(price()));
    if (offer != 0) showOffer(offer);
    if (!monster) return;
    // The card is rebuilt at each redraw, so the old one must go or they would pile up.
    card_->removeAllChildren();
    addCentered(*card_, Zan_NodeGerCard::create(monster->typeID, monster->quallity));
    name_->setText(Zan_GerManager::getInstance()->getGerRealName(monster->gerID));
    for (Label* name : {name_.get(), offerName_.get()})
        NSGameHelper::setQualityColor(name, monster->getTemplateStar());
}

void Vey_LayerMirrorMain::showDiamonds() {
    diamonds_->setText(shown::count(Zan_RoleData::getInstance()->getDiamonds()));
}

void Vey_LayerMirrorMain::showOffer(uint16_t typeId) {
    offerCard_->removeAllChildren();
    // The offer is drawn with maxGerRank and not with the rank of the monster it would replace.
    addCentered(*offerCard_, Zan_NodeGerCard::create(typeId, maxGerRank));
    offerName_->setText(Zan_GerManager::getInstance()->getGerRealNameWithType(typeId, gerFormCount));
}

// Buttons

void Vey_LayerMirrorMain::onAddClick() {
    const GerData* monster = shownMonster();
    // With no monster shown, 0 is passed, which excludes no row from the choice.
    pushLayer(make<Vey_LayerMirrorGerlist>(monster ? monster->gerID : 0), Push::inPlace);
}

void Vey_LayerMirrorMain::onGerDetailClick() {
    if (const uint16_t offer = mirror().getNewGerTID()) openGerDetailByType(offer, gerFormCount);
}

void Vey_LayerMirrorMain::onTransformClick() {
    const GerData* monster = shownMonster();
    // The monster may have gone since the last redraw, so the window is refreshed and no request
    // is sent.
    if (!monster) return dirty();
    // Having exactly the price is enough: at a price of 50, a player with 50 goes on and one with
    // 49 is offered a recharge.
    if (Zan_RoleData::getInstance()->getDiamonds() < price())
        return Zan_RoleData::offerRecharge("提示", getText("50000016"));
    Zan_Message::showWait();
    mirror().cs_ger_mirror_convert(monster->gerID);
}

void Vey_LayerMirrorMain::decide(MirrorChoice choice) {
    // Set before the request goes out, because the removal of the old monster may be announced
    // before the commit reply arrives.
    deciding_ = true;
    Zan_Message::showWait();
    mirror().cs_ger_mirror_commit(choice);
}

// Replies

void Vey_LayerMirrorMain::sc_ger_mirror_convert(const GerMirrorConvertResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != GerMirrorConvertResult::converted) return;
    // Only the diamonds are refreshed now. The manager already knows the offer, so a full redraw
    // would reveal it before the animation has played.
    showDiamonds();
    // Hidden during the effect so that a second conversion cannot be started from here.
    convertPart_->setVisible(false);
    changeButton_->setVisible(false);
    convertEffect_->setVisible(true);
    particles_[0]->restart();
    particles_[1]->restart();
    timelines()->play("convert");
    timers().once("onConvertOver", convertSeconds, [this] { onConvertOver(); });
}

void Vey_LayerMirrorMain::onConvertOver() {
    convertEffect_->setVisible(false);
    // The redraw now picks up the offer from the manager and shows it with the decision buttons.
    dirty();
}

void Vey_LayerMirrorMain::sc_ger_mirror_commit(const GerMirrorCommitResult& reply) {
    Zan_Message::removeALLMessage();
    // Any result other than a replacement has no animation, so the redraw comes at once and also
    // clears deciding_.
    if (reply.result != GerMirrorCommitResult::replaced) return dirty();
    // The replacement becomes the current pick. If the reply carries no uid, 0 makes shownMonster
    // fall back on the manager's monster.
    chosen_ = reply.uid.value_or(0);
    decisionPart_->setVisible(false);
    replaceEffect_->setVisible(true);
    particles_[2]->restart();
    particles_[3]->restart();
    timelines()->play("replace");
    // The stages run from the same moment: the offer gives way to the glass at 0.5 s, the old
    // monster leaves at 1.2 s, and the redraw brings in the new one at 1.3 s.
    timers().once("onReplaceTime2Over", offerLeavesAt, [this] {
        glass_->setVisible(true);
        after_->setVisible(false);
    });
    timers().once("onReplaceTime1Over", monsterLeavesAt, [this] {
        emptyFace_->setVisible(true);
        before_->setVisible(false);
    });
    // This has to stay the last of the three, since a later stage would hide the new monster again
    // and put the empty face in its place.
    timers().once("replaced", replacedAt, [this] { dirty(); });
}
