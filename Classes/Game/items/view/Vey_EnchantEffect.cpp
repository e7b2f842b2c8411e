/*
 * Loads the effect that belongs to an item's enchant type, writes the enchant level on it and can
 * lay the result over an icon.
 */
#include "Game/items/view/Vey_EnchantEffect.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemData.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Sprite.h"

// Each early return leaves the widget without a layout. The numerals come last because tens_ and
// units_ are bound only while the layout loads.
Vey_EnchantEffect::Vey_EnchantEffect(const ItemData* item) {
    if (!item || item->enchantType == 0) return;
    const std::string file =
        Vey_EnchantManage::getInstance()->getEnchantAttributeEquipEffectfile(item->enchantType);
    if (file.empty() || !loadLayout(format("ccbfiles/%s", file))) return;
    NSGameHelper::showTwoNumerals(tens_, units_, item->enchantLevel);
}

// Type 0 is tested here as well, so that a plain item's icon gets no empty child.
void Vey_EnchantEffect::addTo(Node& icon, const ItemData& item) {
    constexpr int tag = 10;
    if (item.enchantType == 0) return;
    const auto effect = make<Vey_EnchantEffect>(&item);
    scaleToWidthOf(*effect, icon);
    effect->setPosition(icon.getContentSize().center());
    icon.addChild(effect, 1, tag);
}

void Vey_EnchantEffect::bind(LayoutBinder& layout) {
    layout.member("m_pTen", tens_);
    layout.member("m_pOne", units_);
}
