// The eight types that enchanted equipment and monsters share: names, colours, pictures, bonuses, costs,
// and which restrains which. The type 0 means none.
#pragma once

#include "Common/Engine.h"
#include "Common/Singleton.h"
#include "Game/items/data/EnchantTables.h"

namespace engine {
class SpriteFrame;
}

enum class Restraint { none = 0, restrains = 1, isRestrained = 2 };

class Vey_EnchantManage : public Singleton<Vey_EnchantManage> {
public:
    static constexpr int typeCount = 8;
    static constexpr int maxLevel = 20;

    /// Empty, white and 0 for what is not one of the types.
    static std::string convertEnchantTypeToChinese(int type);
    static Color getEnchantTypeColor(int type);
    /// The template id of the type's stone.
    static uint16_t getEnchantStoneUidByEnchantType(int type);

    /// The types 1 to 4 form a group, and so do 5 to 8.
    static bool isSameEnchanntGroup(int a, int b);
    /// What `a` does to `b`: within a group each type restrains the next, and the last the first.
    static Restraint CheckRestrain(int a, int b);

    static Enchant_Equip_Add_Type getEnchantAddTypeByEquipType(int itemType);
    /// A pattern for the bonus as a real number; empty for an item type that cannot be enchanted.
    static std::string convertEquipEnchantDescriptionToChinese(int itemType);
    /// 0 when the table has no such row.
    float getEnchantAddValue(Enchant_Equip_Add_Type addType, int level) const;

    const EnchantTables::Costs& getConsumeDataMap() const { return tables_.costs; }

    /// Null for a type without an icon.
    engine::SpriteFrame* getEnchantAttributeIconfile(int type) const;
    /// Empty for a type without the effect.
    std::string getEnchantAttributeEquipEffectfile(int type) const;
    std::string getEnchantAttributeGerEffectfile(int type) const;

private:
    const Vey_EnchantTypeIcon* picturesOf(int type) const;

    const EnchantTables tables_ = EnchantTables::load();
};
