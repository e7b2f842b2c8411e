/*
 * Decides which stones the stone war lists and in what order, and holds small rules for runes,
 * targets and chips. The strip joins three sources: item templates, the player's chips and the
 * show table. The overload without arguments collects them from the managers and passes them to
 * the one that does the work.
 */
#include "Game/pvp/data/StoneWarRules.h"

#include "Common/Lookup.h"
#include "Game/growth/data/Vey_ComposeManager.h"
#include "Game/items/data/ItemManager.h"
#include "Game/pvp/data/Vey_StoneShowManager.h"
#include "Game/pvp/data/Vey_StoneWarData.h"

std::vector<StripStone> stoneStrip(const std::vector<const ItemTemplete*>& stones,
                                   const std::vector<StoneChips>& chips,
                                   const std::vector<Vey_StoneShowTemplete>& showTable) {
    std::vector<StripStone> strip;
    for (const ItemTemplete* stone : stones) {
        if (!isRune(stone->itemType)) continue;
        StripStone shown{stone->itemID};
        if (const StoneChips* held = findBy(chips, &StoneChips::targetID, uint32_t{stone->itemID})) {
            // Needs a chip of every kind: counts of 1, 1, 0, 2 are not enough.
            shown.composable = std::ranges::all_of(held->counts, [](uint16_t count) { return count > 0; });
        } else {
            const Vey_StoneShowTemplete* row =
                findBy(showTable, &Vey_StoneShowTemplete::itemID, stone->itemID);
            // A stone without a chip entry stays listed if its row has an activata other than 0.
            if (!row || row->activata == 0) continue;
        }
        strip.push_back(shown);
        const bool atFront = std::ranges::any_of(showTable, [&](const Vey_StoneShowTemplete& row) {
            return row.activata == 1 && row.itemID == stone->itemID;
        });
        // Moves the stone just added to the front and keeps the order of the rest. Of several such
        // stones the last comes first: A, then B and C at the front, give C, B, A.
        if (atFront) std::rotate(strip.begin(), strip.end() - 1, strip.end());
    }
    return strip;
}

std::vector<StripStone> stoneStrip() {
    std::vector<const ItemTemplete*> stones;
    for (const auto& [id, kind] : ItemManager::getInstance()->getItemTemplete()) stones.push_back(&kind);
    return stoneStrip(stones, Vey_StoneWarData::getInstance()->getArrayStone(),
                      Vey_StoneShowManager::getInstance()->getAllTempletes());
}

// Mirrors the test in stoneStrip for a stone without chips, so change both together.
bool leavesStrip(uint16_t stoneID) {
    if (Vey_StoneWarData::getInstance()->queryChipsByID(stoneID)) return false;
    const Vey_StoneShowTemplete* row = Vey_StoneShowManager::getInstance()->queryTempleteByID(stoneID);
    return !row || row->activata == 0;
}

bool ownedRuneBefore(const ItemData& a, const ItemData& b) {
    const auto worn = [](const ItemData& item) { return item.itemGerID != 0; };
    if (worn(a) != worn(b)) return worn(a);
    // The star outweighs the rank while ranks stay below 100: star 5 with rank 0 gives 500, star 4
    // with rank 99 gives 499.
    const auto key = [](const ItemData& item) { return item.getTemplateStar() * 100 + item.itemRank; };
    if (key(a) != key(b)) return key(a) > key(b);
    if (a.itemLevel != b.itemLevel) return a.itemLevel > b.itemLevel;
    return a.itemID < b.itemID;
}

std::optional<ChanceLook> chanceLook(PlunderChance chance) {
    switch (chance) {
        case PlunderChance::high: return ChanceLook{"高概率", {255, 77, 229}};
        case PlunderChance::middle: return ChanceLook{"中概率", {41, 77, 229}};
        case PlunderChance::low: return ChanceLook{"低概率", {0, 250, 124}};
        default: return std::nullopt;
    }
}

bool offersTenFights(const FightTarget& target, int unlockLevel, int playerLevel) {
    // Without the test for a positive level, an unlock level of 0 would open the series to
    // everyone.
    return target.robot && unlockLevel > 0 && playerLevel >= unlockLevel;
}

uint16_t chipOf(uint16_t stoneID, int position) {
    const ComposeTemplete* recipe = Vey_ComposeManager::getInstance()->queryComposeTempleteByID(stoneID);
    // Positions count from 1 to 4, the materials from 0. An unknown recipe or position gives 0.
    if (!recipe || position < 1 || position > 4) return 0;
    return recipe->materials[static_cast<size_t>(position - 1)].itemID;
}
