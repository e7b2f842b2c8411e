/*
 * Works out the window's contents for enchanting one piece: the step, the bonus before and after,
 * and the materials. previewEnchant first settles the step and the next level, and the texts and
 * costs then follow from that level. It only reads the enchantment tables and changes neither the
 * piece nor the store.
 */
#include "Game/growth/data/EnchantPreview.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemData.h"
#include "Game/items/data/Vey_EnchantManage.h"

namespace {

// Empty when the tables have no words for the item type or the enchantment type, so that no half
// sentence is shown.
std::string bonusText(const ItemData& piece, int type, int level) {
    const auto itemType = static_cast<int>(piece.itemType);
    const std::string pattern = Vey_EnchantManage::convertEquipEnchantDescriptionToChinese(itemType);
    const std::string typeName = Vey_EnchantManage::convertEnchantTypeToChinese(type);
    if (pattern.empty() || typeName.empty()) return {};
    const Enchant_Equip_Add_Type addType = Vey_EnchantManage::getEnchantAddTypeByEquipType(itemType);
    return typeName + format(pattern, Vey_EnchantManage::getInstance()->getEnchantAddValue(addType, level));
}

std::vector<EnchantPreview::Cost> costsOf(int level, int type) {
    const auto* materials =
        valueAt(Vey_EnchantManage::getInstance()->getConsumeDataMap(), static_cast<uint8_t>(level));
    // A level without an entry costs nothing here, not even the stone.
    if (!materials) return {};
    std::vector<EnchantPreview::Cost> costs;
    for (const Vey_EnchantConsumeData& material : *materials) {
        // One place stays free for the stone, so at most four materials are listed.
        if (costs.size() < EnchantPreview::maxCosts - 1) costs.push_back({material.enchantConsumeID});
    }
    if (const uint16_t stone = Vey_EnchantManage::getEnchantStoneUidByEnchantType(type))
        costs.push_back({stone, true});
    return costs;
}

}  // namespace

bool EnchantPreview::isAtTop() const {
    return nextLevel > Vey_EnchantManage::maxLevel;
}

EnchantPreview previewEnchant(const ItemData& piece, int chosenType) {
    EnchantPreview preview;
    // An unenchanted piece keeps the defaults: first step, level 1 and no bonus before.
    if (piece.enchantType != 0) {
        const bool raises = piece.enchantType == chosenType;
        preview.step = raises ? EnchantPreview::Step::raise : EnchantPreview::Step::change;
        // Another type starts over: a piece at level 3 goes to 4 with its own type, but to 1 with
        // a different one.
        preview.nextLevel = raises ? piece.enchantLevel + 1 : 1;
        preview.before = bonusText(piece, piece.enchantType, piece.enchantLevel);
    }
    if (preview.isAtTop()) {
        preview.after = "已经达到附魔最高等级";
    } else {
        preview.after = bonusText(piece, chosenType, preview.nextLevel);
        preview.costs = costsOf(preview.nextLevel, chosenType);
    }
    return preview;
}
