/*
 * Shows one hit as a red loss with the attacker's name, and stops before touching the labels if
 * its layout cannot be shown.
 */
#include "Game/pve/view/bosses/Zan_NodeHulaoDamage.h"

#include "Game/battle/data/BattleOptions.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"

Zan_NodeHulaoDamage::Zan_NodeHulaoDamage(uint64_t damage, std::string_view attacker) {
    if (!show("ccbfiles/obj_hulao_damage.ccbi", Timelines::defaultName)) return;
    // Capped before the conversion, so the value stays positive and can be negated without
    // overflow.
    const auto loss = static_cast<int64_t>(std::min<uint64_t>(damage, INT64_MAX));
    showNumber(loss == 0 ? "-0" : battleNumberText(-loss, showsShortNumbers()), colors::red);
    attacker_->setText(attacker.empty() ? " " : attacker);
}

void Zan_NodeHulaoDamage::bind(LayoutBinder& layout) {
    layout.member("m_pNumber", number_);
    layout.member("m_pAttackName", attacker_);
}
