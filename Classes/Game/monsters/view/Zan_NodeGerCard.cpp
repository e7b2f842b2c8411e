/*
 * Builds the big card in several variants. Each factory makes a card from a layout, which binds
 * its parts, and then fills it either by type and rank or as a trainer; stars, a count, glows and
 * the breathing timeline are added on top where the variant has them. Filling by type answers the
 * star, which the variants with a star row need next. An unknown type stops the filling early and
 * leaves the card blank with type id 0.
 */
#include "Game/monsters/view/Zan_NodeGerCard.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/Vey_DoubleMatch_Team_Member.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/CardDressing.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/Vey_AwakeEffect.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

constexpr std::string_view usualLayout = "ccbfiles/obj_general_card.ccbi";

/// 1 is the best and 0 none. The layouts keep the mark hidden.
int eliteGradeOf(int rank) {
    // Rank 12 gives 1, rank 7 gives 2, rank 3 gives 3, and rank 1 gives 0.
    return rank >= 10 ? 1 : rank >= 5 ? 2 : rank >= 2 ? 3 : 0;
}

TeamDataStruct slotOf(const Vey_DoubleMatch_Team_Ger_Info& member) {
    // The slot points at the member's own monster and does not copy it, so it must not outlive the
    // member.
    TeamDataStruct slot{&member.monster};
    for (uint8_t position = 0; position < itemPositionCount; ++position)
        slot.items[position] = member.itemAt(position);
    return slot;
}

}  // namespace

// Factories

Ref<Zan_NodeGerCard> Zan_NodeGerCard::create(uint16_t typeId, int rank) {
    const auto card = make<Zan_NodeGerCard>(usualLayout);
    card->initWithType(typeId, rank);
    return card;
}

Ref<Zan_NodeGerCard> Zan_NodeGerCard::create(uint16_t typeId, int rank, int count) {
    const auto card = make<Zan_NodeGerCard>("ccbfiles/obj_general_card_nd.ccbi");
    // The inner call runs first and fills the card. For an unknown type it answers 0, which
    // showStarsCentered() logs.
    card->showStarsCentered(card->initWithType(typeId, rank));
    card->count_.show(count);
    return card;
}

Ref<Zan_NodeGerCard> Zan_NodeGerCard::create(uint16_t typeId, int rank, const TeamDataStruct& slot) {
    const auto card = create(typeId, rank);
    // A slot without a monster shows no glows, not even those of its runes.
    if (slot.ger) card->showGlows(slot);
    return card;
}

Ref<Zan_NodeGerCard> Zan_NodeGerCard::create(uint64_t uid) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    const auto card = make<Zan_NodeGerCard>(usualLayout);
    // Comes before the null check on the monster, because the trainer's card can be drawn without
    // one. The monster, if found, adds only the type id and the kingdom.
    if (uid == trainerGerID) {
        const auto* role = Zan_RoleData::getInstance();
        card->initTrainer(role->getTitle(), role->isMale());
        if (monster) card->typeId_ = monster->typeID;
        if (const GerTemplete* kind = monster ? monster->getTemplete() : nullptr)
            CardDressing::showKingdom(*card->kingdom_, kind->kingdom);
        return card;
    }
    // Stands before the null check, so that a blank card breathes too.
    card->breathe();
    if (!monster) return card;
    card->initWithType(monster->typeID, monster->quallity);
    const auto* team = Zan_TeamData::getInstance();
    TeamDataStruct slot = team->getTeamData(static_cast<int>(team->getGerPosByGerID(uid)));
    // `slot` is a local copy, so this does not change the team. It makes the awakening glow that
    // of the monster asked for, whatever the lookup put there.
    slot.ger = monster;
    card->showGlows(slot);
    return card;
}

Ref<Zan_NodeGerCard> Zan_NodeGerCard::createDoubleMatchNode(const Vey_DoubleMatch_Team_Ger_Info& member,
                                                            Effects effects) {
    const auto card = create(member.monster.typeID, member.monster.quallity);
    // Breathing does not depend on `effects`, which switches only the glows.
    card->breathe();
    if (effects == Effects::on) card->showGlows(slotOf(member));
    return card;
}

Ref<Zan_NodeGerCard> Zan_NodeGerCard::createWithFirstType(uint16_t typeId) {
    const auto card = make<Zan_NodeGerCard>("ccbfiles/obj_general_card3.ccbi");
    // Rank 0 has no elite grade. The star is kept because both the star row and the colour of the
    // name need it.
    const int star = card->initWithType(typeId, 0);
    card->stars_.show(star);
    NSGameHelper::setNameByStar(card->name_, Zan_GerManager::getInstance()->getGerRealNameWithType(typeId),
                                star);
    return card;
}

Ref<Zan_NodeGerCard> Zan_NodeGerCard::createEnemyTrainer(uint8_t title, bool isMale) {
    const auto card = make<Zan_NodeGerCard>(usualLayout);
    card->initTrainer(title, isMale);
    return card;
}

// The card

Zan_NodeGerCard::Zan_NodeGerCard(std::string_view layout) {
    // The timelines are kept because breathe() is called later, by some of the factories only.
    timelines_ = loadLayout(layout).timelines;
}

void Zan_NodeGerCard::bind(LayoutBinder& layout) {
    layout.member("m_pdizuo", base_);
    layout.member("m_pCardFace", face_);
    layout.member("m_pCountry", kingdom_);
    layout.member("m_pElite", elite_);
    layout.member("m_pQuallity", qualityFrame_);
    layout.member("SpriteRank", rankFrame_);
    // The count badge, like the star row below, binds its own parts.
    count_.bind(layout);
    layout.member("m_pGerName", name_);
    layout.member("m_pEnchantEffect", enchantEffect_);
    layout.member("m_pEnchantIcon", enchantIcon_);
    layout.member("m_pAwakeNode", awakeHolder_);
    layout.member("stars", starHolder_);
    stars_.bind(layout);
}

int Zan_NodeGerCard::initWithType(uint16_t typeId, int rank) {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeId);
    if (!kind) return 0;
    // Set only after the template is found, which keeps 0 as the sign of a blank card.
    typeId_ = typeId;
    NSGameHelper::setMonsterCardDetailByTid(typeId, rank, {face_, nullptr, qualityFrame_, rankFrame_});
    CardDressing::showKingdom(*kingdom_, kind->kingdom);
    CardDressing::addEnchant(*enchantIcon_, *enchantEffect_, kind->enchantType);
    // Grade 0 sets no picture. Rank 5 has grade 2 and takes "pic_card_elite_2.png".
    if (const int grade = eliteGradeOf(rank))
        NSGameHelper::setSpriteFrame(elite_, format("pic_card_elite_%d.png", grade));
    return kind->star;
}

void Zan_NodeGerCard::initTrainer(uint8_t titleId, bool isMale) {
    // A trainer has no quality or rank, so these parts are hidden. All three must be in the
    // layout, as they are used without a check.
    for (Sprite* part : std::initializer_list<Sprite*>{base_, qualityFrame_, rankFrame_})
        part->setVisible(false);
    if (const auto* title = Zan_TitleManager::getInstance()->getTitleByID(titleId))
        NSGameHelper::setSpriteFrame(face_, title->cardFrame(isMale));
}

void Zan_NodeGerCard::showStarsCentered(int star) {
    if (star <= 0) logInfo("ilegal star");
    stars_.showFromMiddle(star);
    // An odd number has a star in the middle and needs no shift. An even one has its middle
    // between two stars, so the holder moves right by half of one star's share of its width. The
    // move starts from the present position, so a second call would add to it.
    if (star % 2 != 0) return;
    const float halfAStar = starHolder_->getContentSize().width / StarRow::length / 2;
    starHolder_->setPositionX(starHolder_->getPosition().x + halfAStar);
}

// The stone glow comes from the whole slot, the awakening glow from its monster alone. A null
// monster is allowed here and gives an empty effect.
void Zan_NodeGerCard::showGlows(const TeamDataStruct& slot) {
    CardDressing::addStoneGlow(*face_, stoneGlowOf(slot));
    CardDressing::addAwakeGlow(*awakeHolder_, Vey_AwakeEffect::create(slot.ger));
}

void Zan_NodeGerCard::breathe() {
    if (timelines_) timelines_->play("breathe");
}

Sprite* Zan_NodeGerCard::getCardFace() const {
    return face_;
}

void Zan_NodeGerCard::setCardFace(const Sprite& face) {
    // Only the picture changes; the type id, the frames and the marks remain those of the first
    // monster.
    face_->setFrame(face.getFrame());
}

Sprite* Zan_NodeGerCard::getRectSprite() const {
    return qualityFrame_;
}

void Zan_NodeGerCard::setOpacity(uint8_t opacity) {
    Widget::setOpacity(opacity);
    // Not every layout has all of these parts, hence the check on each. A sprite added to the card
    // must also be listed here for this loop to fade it.
    for (const auto* part :
         {&face_, &kingdom_, &elite_, &qualityFrame_, &rankFrame_, &count_.digit, &count_.flag, &base_}) {
        if (*part) (*part)->setOpacity(opacity);
    }
}
