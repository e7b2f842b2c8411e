// What the bag's windows list, in which order, and what a piece or a formula still lacks.
#pragma once

#include <map>

#include "Game/items/data/ItemBag.h"

struct Vey_ComposeTemplate;

namespace BagLists {

using Uids = std::vector<uint64_t>;

/// As the store holds them.
Uids of(ItemList list);
Uids unworn(ItemList list);
Uids monsters();
/// Boxes, potions, other consumables and formulas, each by falling star.
Uids goods();
/// By falling star, level, rank and uid.
Uids formulas();
/// Those that can be composed come first, by their target; then the others, the largest stack first.
Uids monsterPieces();
Uids equipmentPieces();

}  // namespace BagLists

/// The star of the monster or the equipment that a piece composes into; 0 when there is no such kind.
int pieceTargetStar(const ItemTemplete& piece);

enum class PieceState { enough, enoughWithUniversal, tooFew };
PieceState pieceState(const ItemTemplete& piece, uint32_t owned);

/// A formula's materials against the player's spare monsters or equipment, by template id.
struct sMaterialsHelper {
    explicit sMaterialsHelper(const Vey_ComposeTemplate& formula);

    std::map<uint16_t, int> need;
    /// Has every key of `need`.
    std::map<uint16_t, int> have;
    bool enough = true;
};
