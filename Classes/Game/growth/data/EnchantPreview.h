// What enchanting a piece with a chosen type would do, and what it would take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ItemData;

struct EnchantPreview {
    enum class Step { first, raise, change };

    struct Cost {
        uint16_t itemID = 0;
        bool isStone = false;
    };

    /// The window has no room for more.
    static constexpr size_t maxCosts = 5;

    Step step = Step::first;
    /// Above the highest level for a piece that has reached it.
    int nextLevel = 1;
    /// The bonuses in words. A piece that is not enchanted has none before.
    std::string before;
    std::string after;
    /// The materials, and last the chosen type's stone.
    std::vector<Cost> costs;

    bool isAtTop() const;
};

EnchantPreview previewEnchant(const ItemData& piece, int chosenType);
