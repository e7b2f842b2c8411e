/*
 * Shows one form of an entry as a card whose look and buttons follow the state the manager
 * reports. The card keeps only the entry's order and the form, and fetches the record anew on each
 * tap. Picking opens the candidate list, which writes a monster's id into the entry; feeding sends
 * that id to the server. The page redraws the card through setShape, while the card itself listens
 * for the reply just to play its effect.
 */
#include "Game/growth/view/book/Vey_NodeMagicBookGerCard.h"

#include "Game/growth/view/book/Vey_LayerListMagicBookGer.h"
#include "Game/growth/view/book/Vey_LayerMagicBookInside.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/attributeGainText.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr Color waitingColor{113, 115, 118}, openColor{155, 158, 162}, grantedColor{0, 250, 124};
constexpr uint8_t ghostOpacity = 155, fullOpacity = 255;

Vey_MagicBookManager& manager() {
    return *Vey_MagicBookManager::getInstance();
}

}  // namespace

Vey_NodeMagicBookGerCard::Vey_NodeMagicBookGerCard() {
    loadLayout("ccbfiles/obj_grimoire_inside_ger.ccbi");
    feedEffect_->setVisible(false);
}

void Vey_NodeMagicBookGerCard::bind(LayoutBinder& layout) {
    layout.member("m_pCard", picture_);
    layout.member("m_pDesToAdd", name_);
    layout.member("m_pNodeDes0", oneBonus_);
    layout.member("m_pNodeDes1", twoBonuses_);
    layout.members("m_pDes{}", bonusTexts_, 0);
    layout.member("m_pNodeUnlock", addMark_);
    layout.member("m_pNodeEat", feedButtons_);
    layout.member("m_pNodeCollect", collectedMark_);
    layout.member("m_pNodeCollecting", pointerHolder_);
    layout.member("m_pNodeAnimate", feedEffect_);
    // Each button names the state in which it makes sense, and the tap is dropped when the form is
    // no longer in it.
    layout.button("onAddClick", [this] { openCandidates(FormState::wantsMonster); });
    layout.button("onChangeClick", [this] { openCandidates(FormState::picked); });
    layout.button("onEatClick", &Vey_NodeMagicBookGerCard::onEatClick);
}

// Drawing

void Vey_NodeMagicBookGerCard::setShape(const Vey_MagicBookGerData& entry, int form) {
    order_ = entry.orderID;
    form_ = form;
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(entry.gerType);
    // An unknown monster type leaves picture and name as they are and counts as star 0 below.
    if (kind) {
        // Forms count from 0 here, but the template's cards and names from 1, so form 2 asks for
        // 3.
        NSGameHelper::setSpriteFrame(picture_, kind->getGerCard(form + 1));
        name_->setText(kind->getGerName(form + 1));
    }
    showBonuses(entry.shapeAttributes.at(form));
    showState(manager().stateOfForm(entry, form), kind ? kind->star : 0);
}

void Vey_NodeMagicBookGerCard::showBonuses(const std::vector<Vey_MagicBookGerAttribute>& bonuses) {
    oneBonus_->setVisible(bonuses.size() == 1);
    twoBonuses_->setVisible(bonuses.size() > 1);
    // A single bonus goes to label 0, and two go to labels 1 and 2. A third would not be shown.
    // With no bonus both groups are hidden and the span is empty, so no label is written.
    const auto labels = bonuses.size() > 1 ? std::span(bonusTexts_).subspan(1, 2)
                                           : std::span(bonusTexts_).first(bonuses.size());
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(attributeGainText(bonuses[i].attbuteType, bonuses[i].attbuteNum));
}

void Vey_NodeMagicBookGerCard::showState(FormState state, int star) {
    using enum FormState;
    addMark_->setVisible(state == wantsMonster);
    feedButtons_->setVisible(state == picked);
    collectedMark_->setVisible(state == collected);
    name_->setVisible(state != picked);

    picture_->setColor(state == waiting ? waitingColor : colors::white);
    // The card is translucent only while a monster is wanted; a waiting form is opaque but grey.
    picture_->setOpacity(state == wantsMonster ? ghostOpacity : fullOpacity);
    const Color dimmed = state == waiting ? waitingColor : openColor;
    for (const auto& text : bonusTexts_) text->setColor(state == collected ? grantedColor : dimmed);
    name_->setColor(dimmed);
    // Must follow the plain colour above, which would otherwise overwrite the star's colour.
    if (state == collected) NSGameHelper::setColorByStar(name_, star);

    // Emptied on each redraw, or a second pointer would be stacked on the first.
    pointerHolder_->removeAllChildren();
    if (state == wantsMonster || state == picked)
        pointerHolder_->addChild(loadResource("ccbfiles/efc_chapter_fighting.ccbi"));
}

// Picking and feeding

const Vey_MagicBookGerData* Vey_NodeMagicBookGerCard::entryIf(FormState state) {
    // The state can change after the card was drawn, for instance when the picked monster has
    // left. The tap is therefore checked against the present state, and a card that no longer fits
    // is redrawn. A missing entry gives null without a redraw.
    const Vey_MagicBookGerData* entry = manager().findLastBookEntry(order_);
    if (!entry || manager().stateOfForm(*entry, form_) == state) return entry;
    setShape(*entry, form_);
    return nullptr;
}

void Vey_NodeMagicBookGerCard::openCandidates(FormState from) {
    const Vey_MagicBookGerData* entry = entryIf(from);
    auto* page = findAncestor<Vey_LayerMagicBookInside>();
    if (entry && page) page->pushLayer(make<Vey_LayerListMagicBookGer>(*entry, form_), Push::inPlace);
}

void Vey_NodeMagicBookGerCard::onEatClick() {
    const Vey_MagicBookGerData* entry = entryIf(FormState::picked);
    if (!entry) return;
    // An earlier request may never have been answered.
    stopListening();
    // Listens only while a request of its own is pending. The page's cards share this type of
    // reply, so a standing listener would play the effect on cards that were not fed.
    listen(&Vey_NodeMagicBookGerCard::sc_magicbook_swallow_ger);
    // The server counts forms from 1, so form 0 is sent as 1.
    manager().cs_magicbook_swallow_ger(manager().getLastBookID(), entry->orderID, entry->toEatGerID,
                                       static_cast<int8_t>(form_ + 1));
}

void Vey_NodeMagicBookGerCard::sc_magicbook_swallow_ger(const MagicBookSwallowGerResult& reply) {
    // Comes before the result is checked, so that a refusal ends the waiting too.
    stopListening();
    if (reply.result != magicBookSuccess) return;
    feedEffect_->setVisible(true);
    timelines()->play("completed");
}
