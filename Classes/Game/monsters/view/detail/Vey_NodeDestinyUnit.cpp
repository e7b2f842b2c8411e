/*
 * Fills one destiny cell and colours it by how the line-up meets the destiny. create finds the
 * destiny, the constructor has showPartner look up the partner and write its name and picture, and
 * resetStatus sets the colours. A tap uses the same partner id to open either the item's details
 * or the monster's.
 */
#include "Game/monsters/view/detail/Vey_NodeDestinyUnit.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/data/GerBonuses.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/detail/Vey_LayerGerDetail.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr Color unlitColor{128, 128, 128};
constexpr Color nameColor{255, 162, 0}, bonusColor{0, 246, 142}, partnerColor{254, 251, 0};
/// For a destiny that the partners meet instead of the line-up.
constexpr Color backedNameColor{67, 248, 255}, backedCoverColor{255, 38, 0};

}  // namespace

Ref<Vey_NodeDestinyUnit> Vey_NodeDestinyUnit::create(const GerData& monster, int index) {
    const GerTemplete* kind = monster.getTemplete();
    const Zan_DestinyData* destiny =
        kind ? Zan_DestinyManager::getInstance()->getDestinyDataByID(kind->getDestinyByIndex(index))
             : nullptr;
    return destiny ? make<Vey_NodeDestinyUnit>(monster, *destiny) : nullptr;
}

Vey_NodeDestinyUnit::Vey_NodeDestinyUnit(const GerData& monster, const Zan_DestinyData& destiny)
    : partnerId_(destinyPartner(destiny)), needsMonster_(destiny.needsMonsters()) {
    loadLayout("ccbfiles/obj_general_partnerunit.ccbi");
    // Without a template for the partner the cell goes grey, and its name and bonus keep the
    // layout's text; resetStatus is not reached.
    if (!showPartner()) {
        setActivate(false);
        return;
    }
    name_->setText(destiny.destinyName + ":");
    bonuses_->setText(destinyBonusText(destiny.destinyAttributeArray));
    resetStatus(monster, destiny);
}

void Vey_NodeDestinyUnit::bind(LayoutBinder& layout) {
    layout.member("m_pSpriteFace", face_);
    layout.member("m_pSpriteFrame", frame_);
    layout.member("m_pDestinyName", name_);
    layout.member("m_pDestinyDesc", partner_);
    layout.member("m_pDestinyAdd", bonuses_);
    layout.member("m_pCover", cover_);
    layout.button("onItemClicked", &Vey_NodeDestinyUnit::onItemClicked);
}

bool Vey_NodeDestinyUnit::showPartner() {
    const auto show = [this](const std::string& text, std::string_view picture, int star) {
        partner_->setText(text);
        NSGameHelper::setSpriteFrame(face_, picture);
        NSGameHelper::setHeadFrame(frame_, star, HeadFrame::monster);
    };
    // The id is that of a monster kind or of an item kind, and needsMonster_ tells in which of the
    // two tables to look.
    if (needsMonster_) {
        const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(partnerId_);
        if (kind) show("同\"" + kind->getGerName() + "\"组队", kind->getGerFace(), kind->star);
        return kind != nullptr;
    }
    const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(partnerId_);
    if (item) show("装备\"" + item->name + "\"", item->icon, item->itemStar);
    return item != nullptr;
}

void Vey_NodeDestinyUnit::resetStatus(const GerData& monster, const Zan_DestinyData& destiny) {
    const DestinyState state = destinyStateOf(monster, destiny);
    // The usual colours come first: metByLieutenants counts as lit, and its own name colour would
    // be lost if setActivate ran after it.
    setActivate(state != DestinyState::unmet);
    if (state != DestinyState::metByLieutenants) return;
    name_->setColor(backedNameColor);
    cover_->setColor(backedCoverColor);
}

void Vey_NodeDestinyUnit::setActivate(bool lit) {
    face_->setColor(lit ? colors::white : unlitColor);
    name_->setColor(lit ? nameColor : unlitColor);
    bonuses_->setColor(lit ? bonusColor : unlitColor);
    partner_->setColor(lit ? partnerColor : unlitColor);
    NSGameHelper::setActiveGlow(*frame_, lit);
}

void Vey_NodeDestinyUnit::onItemClicked() {
    if (!needsMonster_) return openItemDetailByType(partnerId_);
    // The tap reuses the detail window around this cell, so in any other place a monster partner
    // does not respond.
    auto* detail = findAncestor<Vey_LayerGerDetail>();
    if (!detail) return;
    const uint64_t uid = Zan_TeamData::getInstance()->gerInTeam(partnerId_);
    // A uid of 0 means that no such monster was found in the team; the window then shows the kind,
    // in form 1.
    uid != 0 ? detail->setUid(uid) : detail->setTid(partnerId_, 1);
}
