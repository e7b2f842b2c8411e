/*
 * Draws a monster's card in a battle. The constructor binds the layout, lets dress fill in what
 * depends on the monster's kind and rank, adds the glows once, and ends with refresh, which copies
 * the changing state into the bars and the visibility of the parts. Later changes go through
 * refresh again, so that death hides the same parts whichever call came last.
 */
#include "Game/battle/view/figures/Zan_NodeShow.h"

#include "Common/Lookup.h"
#include "Game/battle/data/Vey_BattleConfigData.h"
#include "Game/battle/view/scenes/Vey_LayerFightScene.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/CardDressing.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/Vey_AwakeEffect.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/data/NSGameHelperShapes.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

/// The records of these fights name no glow, so it comes from the player's own line-up.
constexpr FightKind glowFromLineUp[] = {FightKind::campaign, FightKind::huLao, FightKind::nanMan,
                                        FightKind::huaRong, FightKind::unionWorship};

StoneGlow stoneGlowIn(FightKind kind, const p_fighter& fighter) {
    if (!contains(glowFromLineUp, kind)) return StoneGlow{fighter.effectType};
    const Zan_TeamData* team = Zan_TeamData::getInstance();
    // The fighter's id leads to its position in the team, and the position to the data that holds
    // the glow.
    return stoneGlowOf(team->getTeamData(static_cast<int>(team->getGerPosByGerID(fighter.fighterId))));
}

}  // namespace

Zan_NodeShow::Zan_NodeShow(const p_fighter& fighter, Vey_LayerFightScene& scene)
    : Zan_NodeCommonShow(fighter, scene) {
    loadLayout("ccbfiles/anm_general.ccbi");
    // With an unknown typeID the card keeps the layout's own look, but the glows and bars are
    // still set.
    if (const GerTemplete* known = kind()) dress(*known);
    CardDressing::addStoneGlow(*card_, stoneGlowIn(scene.getFightType(), fighter));
    CardDressing::addAwakeGlow(*awakeGlow_,
                               Vey_AwakeEffect::create(fighter.typeID, fighter.awakeSlots.size()));
    refresh();
}

void Zan_NodeShow::bind(LayoutBinder& layout) {
    layout.member("m_pSpriteFace", card_);
    layout.member("blood", lifeBar_);
    layout.member("m_pProBlood", protectionBar_);
    layout.member("m_pEffectPro", protection_);
    layout.member("sp", spiritBar_);
    layout.member("nodeSP", spiritNode_);
    layout.member("m_pCamp", camp_);
    layout.member("damage", damageArea_);
    layout.member("gername", name_);
    layout.member("moreinfo", details_);
    layout.member("m_pStarFrame", starFrame_);
    layout.member("m_pRankFrame", rankFrame_);
    layout.member("cardvisible", decoration_);
    layout.member("m_pEnchantIcon", enchantIcon_);
    layout.member("m_pEnchantEffect", enchantGlow_);
    layout.member("m_pAwakeNode", awakeGlow_);
}

const GerTemplete* Zan_NodeShow::kind() const {
    return Zan_GerManager::getInstance()->getGerTempleteByID(getFighter().typeID);
}

void Zan_NodeShow::dress(const GerTemplete& kind) {
    NSGameHelper::setMonsterCardDetailByTid(kind.typeID, getFighter().rank,
                                            {nullptr, name_, starFrame_, rankFrame_});
    NSGameHelper::setQualityColor(name_, kind.star);
    CardDressing::showKingdom(*camp_, kind.kingdom);
    CardDressing::addEnchant(*enchantIcon_, *enchantGlow_, kind.enchantType);
    // Sets the normal card by way of showPicture, so that getFilaeName answers with the file in
    // use.
    toChangeBackShow();
}

void Zan_NodeShow::refresh() {
    const p_fighter& fighter = getFighter();
    const bool alive = !isDead();
    lifeBar_->setPercentage(state_.hpPercent());
    protectionBar_->setPercentage(state_.proHpPercent());
    spiritBar_->setPercentage(state_.spiritPercent());
    if (Sprite* bar = spiritBar_->getSprite()) {
        // Starts from the bar's present colour, which therefore stays if the lookup leaves it
        // alone.
        Color color = bar->getColor();
        Vey_BattleConfigData::getInstance()->getColorBySpiritValue(color, fighter.sp);
        bar->setColor(color);
    }
    // Hidden for a fighter who has no protection at all and for one whose protection is used up: 0
    // of 500 hides it, 1 of 500 shows it.
    protection_->setVisible(alive && fighter.proHpMax > 0 && fighter.proHp > 0);
    // The wish to see details is kept apart from the visibility, so a revived figure shows them
    // again without a new call to setDetailShow.
    details_->setVisible(alive && detailShown_);
    for (const auto* part : {&spiritNode_, &decoration_, &enchantGlow_}) (*part)->setVisible(alive);
}

void Zan_NodeShow::setDetailShow(bool shown) {
    detailShown_ = shown;
    refresh();
}

void Zan_NodeShow::toChangeShow() {
    if (const GerTemplete* known = kind()) showPicture(known->gerCard4);
}

void Zan_NodeShow::toChangeBackShow() {
    // The normal card depends on the shape that the rank gives, while the changed one is the same
    // file at every rank.
    const int shape = NSGameHelper::getShapeTypeByRank(getFighter().rank);
    if (const GerTemplete* known = kind()) showPicture(known->getGerCard(shape));
}

void Zan_NodeShow::onAnimationOver(const std::string&) {
    // The fallen stay as their last timeline left them.
    if (!isDead()) callAnimationByName("idle");
}
