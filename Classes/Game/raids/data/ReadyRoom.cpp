/*
 * Computes the number on a ready dialog's countdown and the slot that each room member takes.
 */
#include "Game/raids/data/ReadyRoom.h"

#include <cmath>

#include "Common/Lookup.h"

int readyCountdownShown(double secondsLeft) {
    constexpr int64_t hour = 3600, minute = 60;
    // Time already past counts as 0; 29.5 gives 30, while 59.5 gives 60 and so shows 0.
    const auto whole = static_cast<int64_t>(std::floor(std::max(secondsLeft, 0.0) + 0.5));
    return static_cast<int>(whole % hour % minute);
}

std::vector<std::optional<size_t>> readySlots(std::span<const Vey_MatchGroupMemberData> members,
                                              uint32_t playerID, size_t slots, bool byCamp) {
    const auto* self = findBy(members, &Vey_MatchGroupMemberData::roleID, playerID);
    const int8_t ownCamp = self ? self->campID : 0;
    std::array<size_t, 2> next{0, byCamp ? slots / 2 : 0};
    std::vector<std::optional<size_t>> placed;
    for (const Vey_MatchGroupMemberData& member : members) {
        // A reference, so that `slot++` advances the counter of that half. With 6 slots by camp,
        // the others get 0 to 2 and the own camp 3 to 5; a full half does not spill over.
        size_t& slot = next[byCamp && member.campID == ownCamp ? 1 : 0];
        const size_t end = byCamp && &slot == &next[0] ? slots / 2 : slots;
        placed.push_back(slot < end ? std::optional(slot++) : std::nullopt);
    }
    return placed;
}
