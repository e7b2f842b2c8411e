// The marks and glows that a monster's card and its figure in a battle share. Their picture and frames are
// dressed by NSGameHelper::setMonsterCardDetailByTid.
#pragma once

#include "Common/Engine.h"
#include "Game/monsters/data/StoneGlow.h"

/// Everything goes to the middle of its holder, and a holder that has its glow gets no second one. The glows
/// suit a picture of 240x320: scale the holder for another size.
namespace CardDressing {

inline constexpr int glowTag = 10;
inline constexpr int awakeTag = 11;

void showKingdom(Sprite& icon, int kingdom);
/// The element's icon (56x56) and its glow; nothing for type 0.
void addEnchant(Node& iconHolder, Node& glowHolder, int enchantType);
void addEnchantGlow(Node& glowHolder, int enchantType);
/// This one is scaled to the picture.
void addStoneGlow(Node& picture, StoneGlow glow);
/// Takes a Vey_AwakeEffect.
void addAwakeGlow(Node& holder, const Ref<Node>& glow);

}  // namespace CardDressing
