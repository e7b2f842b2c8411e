/*
 * Draws one boss's fight panel: its picture, nature, health and effect. The layout must be bound
 * before setLook() or show(), since both use the bound nodes; setLook() puts up the land and the
 * living boss, and show() then applies the current health.
 */
#include "Game/raids/view/boss/BossFightPanel.h"

#include "Common/text/Format.h"
#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int effectTag = 100;

}  // namespace

void BossFightPanel::bind(LayoutBinder& layout) {
    layout.member("m_pBossBlood", blood_);
    layout.member("m_pLand", land_);
    layout.member("m_pShow", boss_);
    layout.member("m_pNodeEeffct", effectHolder_);
    layout.member("m_pBloodBar0", bar_);
    layout.member("m_pNatualSprite", nature_);
    layout.member("m_pNodeFight", fight_);
    layout.member("m_pNodeActive", active_);
}

void BossFightPanel::setLook(const Vey_DragonIslandTemplete* look) {
    // The bar is emptied even when there is no template to draw.
    bar_->setPercentage(0);
    if (!look) return;
    NSGameHelper::setSpriteFrame(land_, look->resourceBg);
    NSGameHelper::setSpriteFrame(boss_, look->gerResouce);
}

void BossFightPanel::show(const Vey_DragonIslandTemplete* look, int nature, bool showsNature, int64_t nowHp,
                          int64_t maxHp, const std::function<Ref<Node>(std::string_view)>& loadEffect) {
    // Hidden first, so a nature without an image does not leave the previous picture on view.
    nature_->setVisible(false);
    if (showsNature) {
        if (const std::string* frame = Vey_DragonManager::getInstance()->getNatualImageByType(nature)) {
            NSGameHelper::setSpriteFrame(nature_, *frame);
            nature_->setVisible(true);
        }
    }
    if (nowHp > 0) {
        // The stored path marks the effect as loaded, so repeated calls on a living boss do not
        // stack copies.
        if (look && effect_.empty() && !look->efcResource.empty()) {
            effect_ = "ccbfiles/" + look->efcResource;
            if (Ref<Node> effect = loadEffect(effect_)) effectHolder_->addChild(effect, 0, effectTag);
        }
    } else {
        // At 0 health the effect goes and the dead picture replaces the living one.
        effectHolder_->removeChildByTag(effectTag);
        if (look) NSGameHelper::setSpriteFrame(boss_, look->deadResource);
    }
    blood_->setText(shown::countOf(static_cast<long long>(nowHp), static_cast<long long>(maxHp)));
    bar_->setPercentage(raidflight::hpPercent(nowHp, maxHp));
    active_->setVisible(false);
    fight_->setVisible(nowHp > 0);
}
