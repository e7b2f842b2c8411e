/*
 * Fills the pop-up of a monster's attributes and bonuses, and opens it for an owned monster once
 * the attributes are known. When the list is empty, the opener shows a wait message and asks the
 * server; the reply is stored in the manager's monster, and open() runs again and finds it.
 */
#include "Game/monsters/view/detail/Vey_LayerGerAttribute.h"

#include "Game/monsters/data/GerBonuses.h"
#include "Game/monsters/data/GerDetailMessages.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"
#include "engine/nodes/Label.h"

namespace {

void showBonus(const StatBonus& bonus, Label& attack, Label& hp) {
    attack.setText(statBonusText(bonus.attack));
    hp.setText(statBonusText(bonus.hp));
}

}  // namespace

Vey_LayerGerAttribute::Vey_LayerGerAttribute(const std::vector<Zan_DestinyAttribute>& attributes, uint64_t hp,
                                             uint32_t attack, uint64_t uid) {
    loadLayout("ccbfiles/gui_general_attribute.ccbi");
    const auto texts = attributeTexts(attributes, hp, attack);
    for (size_t index = 0; index < texts.size(); ++index) values_[index]->setText(texts[index]);
    // Set first, so that a monster without a uid or outside the line-up shows no bonus instead of
    // the layout's texts.
    for (Label* bonus : {rankAttack_.get(), rankHp_.get(), partnerAttack_.get(), partnerHp_.get()})
        bonus->setText("0.0%");
    if (uid != 0) showBonuses(uid);
}

void Vey_LayerGerAttribute::bind(LayoutBinder& layout) {
    layout.members("attribute{}", values_);
    layout.member("m_pRankAttack", rankAttack_);
    layout.member("m_pRankHp", rankHp_);
    layout.member("m_pPartnerAttack", partnerAttack_);
    layout.member("m_pPartnerHp", partnerHp_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

void Vey_LayerGerAttribute::showBonuses(uint64_t uid) {
    const auto* team = Zan_TeamData::getInstance();
    const TeamSlot* slot = elementAt(team->getTeam(), team->getGerPosByGerID(uid));
    if (!slot) return logInfo("can not find the TeamDataStruct by GerUID: {}", uid);
    // The equipment bonus belongs to this monster's slot, while the partner bonus takes no slot
    // and is the same for whichever monster is shown.
    showBonus(equipmentRankBonus(slot->records()), *rankAttack_, *rankHp_);
    showBonus(partnerBonus(), *partnerAttack_, *partnerHp_);
}

void GerAttributeOpener::open(uint64_t uid) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    if (!monster) return;
    if (monster->attributeList.empty()) return cs_ger_detail(uid);
    window_.pushLayer(
        make<Vey_LayerGerAttribute>(monster->attributeList, monster->hpMax, monster->attack, uid),
        Push::onTop);
}

// It listens only while it waits, or every window that has an opener would answer the reply with a pop-up.
void GerAttributeOpener::cs_ger_detail(uint64_t uid) {
    Zan_Message::showWait();
    // Drops the listener of an earlier request, or a second click would leave two of them and open
    // two pop-ups.
    stopListening();
    listen(&GerAttributeOpener::sc_ger_detail);
    send(GerDetail{uid});
}

void GerAttributeOpener::sc_ger_detail(const GerDetailReply& reply) {
    stopListening();
    Zan_Message::removeALLMessage();
    // Fetched for editing, since the attributes must land in the stored monster: open() reads them
    // from there.
    GerData* monster = Zan_GerManager::getInstance()->editGerData(reply.gerID);
    // The monster can go while the request is under way; the toast then takes the place of the
    // pop-up.
    if (!monster) return Zan_Message::showMessage(goneText_);
    monster->attributeList = reply.attributes();
    open(reply.gerID);
}
