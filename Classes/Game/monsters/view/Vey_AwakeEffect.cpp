/*
 * Picks a glow layout by the kind's enchant type and a timeline by the number of awake slots, and
 * hangs the result under this node. The factories reduce a monster or its id to those two inputs;
 * a null monster becomes 0 and 0, which gives an empty node, not a null one.
 */
#include "Game/monsters/view/Vey_AwakeEffect.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/CardDressing.h"
#include "engine/layout/Layout.h"

namespace {

/// By enchant type, from 1.
constexpr std::array<std::string_view, 8> elementLayouts{
    "efc_awake_water.ccbi", "efc_awake_fire.ccbi",  "efc_awake_grass.ccbi", "efc_awake_light.ccbi",
    "efc_awake_fly.ccbi",   "efc_awake_fight.ccbi", "efc_awake_magic.ccbi", "efc_awake_stone.ccbi"};

// 2 slots give "+1", 3 give "+2" and 5 give "+3". The constructor has already returned for 0.
std::string_view timelineOf(size_t awakeSlots) {
    return awakeSlots <= 2 ? "+1" : awakeSlots <= 4 ? "+2" : "+3";
}

}  // namespace

Ref<Vey_AwakeEffect> Vey_AwakeEffect::create(const GerData* monster) {
    return monster ? make<Vey_AwakeEffect>(monster->typeID, monster->awakeMap.size())
                   : make<Vey_AwakeEffect>(0, 0);
}

Ref<Vey_AwakeEffect> Vey_AwakeEffect::create(uint64_t uid) {
    return create(Zan_GerManager::getInstance()->getGerDataByUID(uid));
}

Ref<Vey_AwakeEffect> Vey_AwakeEffect::create(uint16_t typeId, size_t awakeSlots) {
    return make<Vey_AwakeEffect>(typeId, awakeSlots);
}

Vey_AwakeEffect::Vey_AwakeEffect(uint16_t typeId, size_t awakeSlots) {
    if (awakeSlots == 0) return;
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeId);
    // Type 1 takes index 0, the water layout. An unknown kind leaves `file` null.
    const std::string_view* file = kind ? elementAt(elementLayouts, kind->enchantType - 1) : nullptr;
    const engine::Layout glow = file ? engine::readLayout(format("ccbfiles/%s", *file)) : engine::Layout{};
    if (!glow) return;
    glow.timelines->play(timelineOf(awakeSlots));
    addChild(glow.root, 1, CardDressing::glowTag);
}
