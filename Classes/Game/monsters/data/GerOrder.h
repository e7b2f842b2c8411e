// The order in which monsters are listed.
#pragma once

#include <compare>

#include "Game/monsters/data/GerData.h"

/// The monster with the smaller key comes first: the line-up, the partners, the rest, and within each the
/// energy blocks last; then by star and rank, level and kind.
struct GerOrderKey {
    /// A monster without a template closes its group.
    GerOrderKey(const GerData& monster, const GerTemplete* kind, bool inTeam);

    auto operator<=>(const GerOrderKey&) const = default;

private:
    enum class Group : uint8_t { linedUp, partner, spare };
    enum class Kind : uint8_t { fighter, energyBlock, unknown };

    // In the order in which they decide. Those that put the larger first are negated.
    Group group_ = Group::spare;
    Kind kind_ = Kind::unknown;
    int32_t grade_ = 0;
    int32_t rank_ = 0;
    int32_t level_ = 0;
    uint16_t typeID_ = 0;
};
