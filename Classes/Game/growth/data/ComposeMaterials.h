// Which of the player's monsters and equipment may be composed, and in which order they are offered.
#pragma once

#include "Game/items/data/ComposeMessages.h"
#include "Game/rewards/data/Vey_RewardDataDetail.h"

namespace ComposeMaterials {

using Uids = std::vector<uint64_t>;

inline constexpr int highestStar = 6;
/// The materials of one random compose.
inline constexpr size_t groupSize = 5;

// Each is 0 for what the player does not own.
int starOf(ComposeKind kind, uint64_t uid);
int rankOf(ComposeKind kind, uint64_t uid);

/// Owned, and neither lined up, in the mirror, in the homeland nor worn.
bool isSpare(ComposeKind kind, uint64_t uid);
/// The cheapest first: by star, level, rank, enchantment and uid.
void sortMaterialUIDs(Uids& uids, ComposeKind kind);

// Spare ones, the cheapest first, and never an experience monster.
Uids all(ComposeKind kind);
Uids ofStar(ComposeKind kind, int star);
Uids ofTemplate(ComposeKind kind, uint16_t templateId);

/// The spare monsters that can turn into a mega monster, the store's last first.
Uids forMega(const p_ger_unit& needed);
/// How many composes one batch can make of so many materials.
int batchLimit(size_t materials);

}  // namespace ComposeMaterials

/// One thing that a mega compose takes besides its material monster.
struct MegaCost {
    bool isMonster = false;
    /// A currency is the item that stands for it.
    uint16_t typeID = 0;
    uint64_t needed = 0;
    uint64_t owned = 0;
    uint16_t level = 0;
    uint16_t rank = 0;

    bool isCovered() const { return owned >= needed; }
};

inline constexpr size_t megaCostSlots = 5;
/// The first five of: coins, diamonds, reputation, further monsters, items. The server judges the rest.
std::vector<MegaCost> megaCosts(const p_sell_reward_unit& price);

std::vector<Vey_RewardDataDetail> productsOf(const CombineGer& reply);
std::vector<Vey_RewardDataDetail> productsOf(const CombineEquip& reply);
