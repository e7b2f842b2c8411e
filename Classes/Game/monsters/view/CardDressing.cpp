/*
 * Adds marks and glows to the nodes of a monster's card, each centred in its holder. The glows
 * pass through addOnce, which uses a tag to find out whether the holder already has one. Enchant
 * and stone glows share glowTag, so a holder takes only the first of the two, while an awake glow
 * has its own tag and can stand beside either.
 */
#include "Game/monsters/view/CardDressing.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/items/view/Vey_NodeEnchantIcon.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace CardDressing {
namespace {

void addOnce(Node& holder, const Ref<Node>& glow, int tag) {
    if (!glow || holder.getChildByTag(tag)) return;
    glow->setZOrder(1);
    glow->setTag(tag);
    addCentered(holder, glow);
}

}  // namespace

void showKingdom(Sprite& icon, int kingdom) {
    // The pictures count from 0: kingdom 1 shows ico_camp_0.png. Without such a frame the icon
    // keeps its picture and the name is logged.
    const std::string name = format("ico_camp_%d.png", kingdom - 1);
    if (engine::SpriteFrame* frame = engine::findFrame(name)) return icon.setFrame(frame);
    logInfo("{}", name);
}

void addEnchant(Node& iconHolder, Node& glowHolder, int enchantType) {
    if (enchantType == 0) return;
    addCentered(iconHolder, make<Vey_NodeEnchantIcon>(enchantType, Vey_NodeEnchantIcon::Use::mark));
    addEnchantGlow(glowHolder, enchantType);
}

void addEnchantGlow(Node& glowHolder, int enchantType) {
    if (enchantType == 0) return;
    const std::string file = Vey_EnchantManage::getInstance()->getEnchantAttributeGerEffectfile(enchantType);
    if (!file.empty()) addOnce(glowHolder, engine::readLayout("ccbfiles/" + file).root, glowTag);
}

void addStoneGlow(Node& picture, StoneGlow glow) {
    static constexpr std::array<std::string_view, 3> timelines{"small", "middle", "large"};
    // The value 1 plays "small" and 3 "large". A value without a timeline gives an empty layout,
    // and nothing is added.
    const std::string_view* timeline = elementAt(timelines, static_cast<int>(glow) - 1);
    const engine::Layout stone = timeline ? engine::readLayout("ccbfiles/efc_stone.ccbi") : engine::Layout{};
    if (!stone) return;
    stone.timelines->play(*timeline);
    scaleToWidthOf(*stone.root, picture);
    addOnce(picture, stone.root, glowTag);
}

void addAwakeGlow(Node& holder, const Ref<Node>& glow) {
    addOnce(holder, glow, awakeTag);
}

}  // namespace CardDressing
