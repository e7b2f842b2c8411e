// The kinds of item, and the positions at which they are worn.
#pragma once

#include <array>
#include <cstdint>

/// A template's "Type". Treasures (4 to 17, 25 to 32) have no names of their own.
enum class ItemType : uint8_t {
    none = 0,
    weapon = 1,
    armor = 2,
    /// Equipment that has no position.
    ornament = 3,
    material = 18,
    goods = 19,
    monsterPiece = 20,
    weaponPiece = 21,
    armorPiece = 22,
    otherPiece = 23,
    box = 24,
    wings = 33,
    headwear = 34,
    totem = 35,
    runestone = 36,
    formula = 37,
    /// Used up for energy, tries or currency.
    potion = 38,
    experienceRune = 40,
    rune1 = 41,
    rune2 = 42,
    rune3 = 43,
    rune4 = 44,
    essenceRune = 45,
    badge1 = 47,
    badge2 = 48,
    badge3 = 49,
    trainerWeapon = 50,
    trainerGloves = 51,
    trainerClothes = 52,
    trainerGlasses = 53,
    trainerShoes = 54,
    trainerWatch = 55,
};

constexpr bool isBetween(ItemType type, ItemType first, ItemType last) {
    return type >= first && type <= last;
}

constexpr bool isMonsterEquipment(ItemType type) {
    return isBetween(type, ItemType::weapon, ItemType::ornament) ||
           isBetween(type, ItemType::wings, ItemType::runestone);
}

constexpr bool isTreasure(ItemType type) {
    return isBetween(type, ItemType{4}, ItemType{17}) || isBetween(type, ItemType{25}, ItemType{32});
}

constexpr bool isEquipmentPiece(ItemType type) {
    return isBetween(type, ItemType::weaponPiece, ItemType::otherPiece);
}

/// Neither an experience rune nor an essence rune.
constexpr bool isNormalRune(ItemType type) {
    return isBetween(type, ItemType::rune1, ItemType::rune4);
}

constexpr bool isRune(ItemType type) {
    return isBetween(type, ItemType::experienceRune, ItemType::essenceRune);
}
constexpr bool isBadge(ItemType type) {
    return isBetween(type, ItemType::badge1, ItemType::badge3);
}

/// Badges included.
constexpr bool isTrainerEquipment(ItemType type) {
    return isBetween(type, ItemType::badge1, ItemType::trainerWatch);
}

/// How the resolve table and the decompose request class what is resolved.
enum class ResolveKind : uint8_t { monster = 1, equipment = 2, rune = 3, trainerEquipment = 4 };

/// An item of any other type goes by its own code.
constexpr ResolveKind resolveKindOf(ItemType type) {
    if (isMonsterEquipment(type)) return ResolveKind::equipment;
    if (isNormalRune(type) || type == ItemType::experienceRune) return ResolveKind::rune;
    if (isTrainerEquipment(type)) return ResolveKind::trainerEquipment;
    return static_cast<ResolveKind>(type);
}

namespace ItemPosition {

/// The owner uid of what the trainer wears.
inline constexpr uint64_t trainerOwner = 1000;

/// What a monster wears at positions 1 to 6.
inline constexpr std::array equipmentTypes{ItemType::weapon, ItemType::headwear,  ItemType::armor,
                                           ItemType::wings,  ItemType::runestone, ItemType::totem};
inline constexpr std::array<uint8_t, 3> treasures{4, 5, 6};
inline constexpr std::array<uint8_t, 3> runes{11, 12, 13};
inline constexpr uint8_t essenceRune = 15;

/// Weapon, gloves, clothes, glasses, watch, shoes.
inline constexpr std::array<uint8_t, 6> trainerEquipment{121, 122, 123, 124, 125, 126};
/// What the trainer wears at those positions: the last two are in the other order than their codes.
inline constexpr std::array trainerEquipmentTypes{ItemType::trainerWeapon,  ItemType::trainerGloves,
                                                  ItemType::trainerClothes, ItemType::trainerGlasses,
                                                  ItemType::trainerWatch,   ItemType::trainerShoes};
inline constexpr std::array<uint8_t, 3> badges{131, 132, 133};

constexpr bool isOnTrainer(uint8_t position) {
    return (position >= trainerEquipment.front() && position <= trainerEquipment.back()) ||
           (position >= badges.front() && position <= badges.back());
}

}  // namespace ItemPosition
