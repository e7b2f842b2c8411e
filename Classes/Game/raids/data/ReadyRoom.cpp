#include "Game/raids/data/ReadyRoom.h"

#include "Common/Lookup.h"

int readyCountdownShown(int secondsLeft) {
    constexpr int hour = 3600, minute = 60;
    return secondsLeft % hour % minute;
}

std::vector<std::optional<size_t>> readySlots(std::span<const Vey_MatchGroupMemberData> members,
                                              uint32_t playerID, size_t slots, bool byCamp) {
    const auto* self = findBy(members, &Vey_MatchGroupMemberData::roleID, playerID);
    const int8_t ownCamp = self ? self->campID : 0;
    std::array<size_t, 2> next{0, byCamp ? slots / 2 : 0};
    std::vector<std::optional<size_t>> placed;
    for (const Vey_MatchGroupMemberData& member : members) {
        size_t& slot = next[byCamp && member.campID == ownCamp ? 1 : 0];
        const size_t end = byCamp && &slot == &next[0] ? slots / 2 : slots;
        placed.push_back(slot < end ? std::optional(slot++) : std::nullopt);
    }
    return placed;
}
