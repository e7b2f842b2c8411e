// What the card of a summon's reward offers next: the summon boxes, how the last draw was paid, and the
// terms of each box. The shop defines `summonAgainTerms`, and the raids `rewardCardClosers`.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Common/net/Messaging.h"

/// The three summon boxes, in the order that the server lists them.
enum class SummonBox : uint8_t { monster, equipment, trainerEquipment };
inline constexpr size_t summonBoxCount = 3;

enum class DrawKind : uint8_t { oneByTicket, oneByDiamonds, tenByDiamonds, manyByTickets };

struct SummonTerms {
    /// The box's ticket, and how many a draw takes.
    int32_t itemID = 0;
    int32_t itemCount = 0;
    /// In diamonds.
    int32_t cost1 = 0;
};

struct SummonAgain {
    DrawKind lastDraw{};
    /// Of the two equipment boxes, the one drawn from last.
    SummonBox lastEquipmentBox = SummonBox::equipment;
    /// By SummonBox.
    std::array<SummonTerms, summonBoxCount> terms;
};

/// As the shop has them now.
SummonAgain summonAgainTerms();

/// The replies on which a reward card gives way: a raid's base opening.
std::span<const MessageId> rewardCardClosers();
