/*
 * Turns a material list into entries that carry only a type id, their counts left at 0, for the
 * two lookups by id to find.
 */
#include "Game/player/data/p_reward_info2.h"

void p_reward_info2::setInfo(const std::vector<TecMaterial>& materials) {
    itemArray.clear();
    gerArray.clear();
    for (const TecMaterial& material : materials) {
        if (material.type == TecMaterial::item) {
            itemArray.push_back({.itemTypeID = static_cast<int16_t>(material.typeID)});
        } else if (material.type == TecMaterial::monster) {
            gerArray.push_back({.gerTypeID = static_cast<int32_t>(material.typeID)});
        }
    }
}
