// The rules of trading spare equipment for a piece of a suit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

struct ExchangeTier {
    /// A part of each of the tier's suits; 0 where it has only one suit.
    std::array<uint16_t, 2> suitParts;
    /// Which of the six cost slots it uses.
    size_t firstSlot;
    size_t slotCount;

    /// Template ids, suit by suit.
    std::vector<uint16_t> targets() const;
};

/// For five, six and seven stars.
inline constexpr std::array<ExchangeTier, 3> exchangeTiers{
    {{{10519, 0}, 0, 2}, {{10619, 10625}, 0, 2}, {{10719, 10725}, 2, 4}}};

/// A target, and the pieces that the player offers for it.
struct ExchangeOffer {
    static constexpr size_t slotCount = 6;

    uint16_t target = 0;
    /// 0 for an empty slot.
    std::array<uint64_t, slotCount> slots{};

    /// In the order of the slots.
    std::vector<uint64_t> costs() const;
    /// Fills the tier's slots anew with the least valuable spare pieces. False when there is none.
    bool fill(const ExchangeTier& tier);
    /// Takes out what has been used up, worn or refined since it was put in.
    void dropUnusable();
    /// The question to ask before something valuable is given away; empty when there is none.
    std::string_view warning() const;
};
