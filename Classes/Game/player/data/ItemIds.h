// The item type ids that mean something to the code.
#pragma once

#include <cstdint>

namespace ItemId {

inline constexpr uint16_t monsterTicket = 20001;
inline constexpr uint16_t equipmentTicket = 20002;
/// Pays one refresh of the mystery shop.
inline constexpr uint16_t refreshTicket = 20003;
inline constexpr uint16_t unionCoin = 20026;
inline constexpr uint16_t plunderProtection = 20030;
inline constexpr uint16_t talentStudy = 20035;
inline constexpr uint16_t resolveCoin = 20037;
inline constexpr uint16_t activityPoints = 20038;
inline constexpr uint16_t trainerEquipmentTicket = 20039;
inline constexpr uint16_t rankStone = 20044;
inline constexpr uint16_t fastLevy = 21108;
inline constexpr uint16_t fastTreasureHunt = 21109;

/// Each is the first of three, for stars 3, 4 and 5.
inline constexpr uint16_t universalMonsterPiece = 21141;
inline constexpr uint16_t universalEquipmentPiece = 21144;

/// The universal piece of a star, counted from one of the two above; 0 when the star has none.
constexpr uint16_t universalPieceOfStar(uint16_t first, int star) {
    return star >= 3 && star <= 5 ? static_cast<uint16_t>(first + star - 3) : 0;
}

}  // namespace ItemId

constexpr bool isUniversalPiece(uint16_t tid) {
    return tid >= ItemId::universalMonsterPiece && tid <= ItemId::universalEquipmentPiece + 2;
}

constexpr bool isMegaStone(uint16_t tid) {
    return (tid >= 7000 && tid <= 7090) || (tid >= 7500 && tid <= 7599);
}

constexpr bool isMegaFragment(uint16_t tid) {
    return (tid >= 7200 && tid <= 7299) || (tid >= 7800 && tid <= 7899);
}

/// From this rank on, equipment is called perfect.
inline constexpr int perfectItemRank = 10;

/// Equipment that goes on to the perfect refine at that rank.
constexpr bool hasPerfectRefine(uint16_t tid) {
    return tid >= 10719 && tid <= 10730;
}
