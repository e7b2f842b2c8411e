/*
 * Answers questions about enchantments from fixed rows and loaded tables: names, colors, stones,
 * pictures, bonuses and which type restrains which. Unknown codes give a neutral answer, such as
 * white, 0 or an empty text. The restraint rules use no table: they are computed from the type
 * codes, which form two rings of four.
 */
#include "Game/items/data/Vey_EnchantManage.h"

#include "Common/Lookup.h"
#include "Common/text/Zan_TextMgr.h"
#include "engine/render/Pictures.h"

namespace {

struct EnchantType {
    int type;
    std::string_view nameId;
    Color color;
    uint16_t stone;
};

// The codes must stay consecutive from 1, since the group arithmetic relies on 1 to 4 and 5 to 8
// belonging together. The stones do not follow the codes' order, 2 having 7030 and 3 having 7020,
// so they have to be looked up.
constexpr EnchantType enchantTypes[] = {
    {1, "60000044", {32, 200, 222}, 7010},  {2, "60000045", {240, 0, 0}, 7030},
    {3, "60000046", {136, 223, 30}, 7020},  {4, "60000047", {23, 120, 255}, 7070},
    {5, "60000048", {190, 255, 255}, 7040}, {6, "60000049", {240, 90, 17}, 7080},
    {7, "60000050", {178, 78, 255}, 7060},  {8, "60000051", {208, 160, 78}, 7050},
};

constexpr int groupSize = 4;

const EnchantType* findType(int type) {
    return findBy(enchantTypes, &EnchantType::type, type);
}

const EnchantAddKind* findKind(int itemType) {
    return findBy(enchantAddKinds, &EnchantAddKind::itemType, itemType);
}

}  // namespace

std::string Vey_EnchantManage::convertEnchantTypeToChinese(int type) {
    const EnchantType* row = findType(type);
    return row ? getText(row->nameId) : "";
}

Color Vey_EnchantManage::getEnchantTypeColor(int type) {
    const EnchantType* row = findType(type);
    return row ? row->color : colors::white;
}

uint16_t Vey_EnchantManage::getEnchantStoneUidByEnchantType(int type) {
    const EnchantType* row = findType(type);
    return row ? row->stone : 0;
}

bool Vey_EnchantManage::isSameEnchanntGroup(int a, int b) {
    // Both codes are checked first because integer division rounds toward zero: 0 would give -1 /
    // 4 = 0 and pass for a member of the first group. Types 1 and 4 both give 0, while 5 gives 1.
    return findType(a) && findType(b) && (a - 1) / groupSize == (b - 1) / groupSize;
}

Restraint Vey_EnchantManage::CheckRestrain(int a, int b) {
    if (!isSameEnchanntGroup(a, b)) return Restraint::none;
    // Adding the group size keeps the remainder from going negative, which closes the ring. For a
    // = 4 and b = 1 it is (1 - 4 + 4) % 4 = 1, so 4 restrains 1; the other way round gives 3, so 1
    // is restrained. Equal types give 0 and opposite ones 2, neither of which has an effect.
    const int stepsAhead = (b - a + groupSize) % groupSize;
    if (stepsAhead == 1) return Restraint::restrains;
    return stepsAhead == groupSize - 1 ? Restraint::isRestrained : Restraint::none;
}

Enchant_Equip_Add_Type Vey_EnchantManage::getEnchantAddTypeByEquipType(int itemType) {
    const EnchantAddKind* kind = findKind(itemType);
    return kind ? kind->addType : Enchant_No_Add_Type;
}

std::string Vey_EnchantManage::convertEquipEnchantDescriptionToChinese(int itemType) {
    const EnchantAddKind* kind = findKind(itemType);
    return kind ? getText(kind->descriptionId) : "";
}

float Vey_EnchantManage::getEnchantAddValue(Enchant_Equip_Add_Type addType, int level) const {
    // The level must match a row exactly; a level between or beyond the rows gives 0, not the
    // nearest bonus.
    const auto* bonus = findIf(tables_.bonuses, [&](const Vey_Enchant_Equip_Add_Data& row) {
        return row.enchantAddType == addType && row.enchantLevel == level;
    });
    return bonus ? bonus->addAttribute : 0;
}

const Vey_EnchantTypeIcon* Vey_EnchantManage::picturesOf(int type) const {
    return valueAt(tables_.icons, static_cast<uint8_t>(type));
}

engine::SpriteFrame* Vey_EnchantManage::getEnchantAttributeIconfile(int type) const {
    const Vey_EnchantTypeIcon* pictures = picturesOf(type);
    if (!pictures) return nullptr;
    // The sheet has to be loaded before its frame can be found by name. Without a sheet name, the
    // frame must have been loaded elsewhere.
    if (!tables_.enchantAttributePlist.empty()) engine::loadSheet(tables_.enchantAttributePlist);
    return engine::findFrame(pictures->iconFile);
}

std::string Vey_EnchantManage::getEnchantAttributeEquipEffectfile(int type) const {
    const Vey_EnchantTypeIcon* pictures = picturesOf(type);
    return pictures ? pictures->equipEffect : "";
}

std::string Vey_EnchantManage::getEnchantAttributeGerEffectfile(int type) const {
    const Vey_EnchantTypeIcon* pictures = picturesOf(type);
    return pictures ? pictures->gerEffect : "";
}
