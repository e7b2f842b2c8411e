/*
 * Works out what the bracket window shows from the phase, the round and the lists kept by
 * Vey_LastAlienWarDataManager, with no state of its own. Round 0 is the turning point: it marks a
 * phase whose fights are over, so the title goes over to a countdown and that phase's replay
 * buttons open.
 */
#include "Game/pvp/finals/data/FinalsRules.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/pvp/finals/data/Vey_LastAlienWarDataManager.h"
#include "Game/ui/data/ServerZone.h"

namespace finals {

SeatPlace seatPlace(int seat) {
    // Each list counts from index 0, so the first seat of its range is subtracted: seat 11 gives
    // list 3, index 2. Seats start at 1, as 0 would wrap the index.
    if (seat <= 8) return {2, static_cast<size_t>(seat - 1)};
    if (seat <= 12) return {3, static_cast<size_t>(seat - 9)};
    if (seat <= 14) return {4, static_cast<size_t>(seat - 13)};
    return {5, 0};
}

tournament::Seat seatOf(const Vey_LastAlienWarDataManager& data, int seat) {
    const SeatPlace place = seatPlace(seat);
    const FinalsPlayers list = data.playerList(place.listKey);
    if (!list) return {};
    // With six quarter-finalists listed, seats 7 and 8 are empty.
    if (place.index >= list->size()) return seat == 15 ? tournament::Seat{} : tournament::Seat::emptySeat();
    return tournament::Seat::filledBy((*list)[place.index].roleId);
}

std::optional<Title> titleOf(FinalsStatus status, uint8_t round) {
    switch (status) {
        case FinalsStatus::notStarted: return Title{.countdown = getText("40000072")};
        case FinalsStatus::allocation:
            return round == 0 ? Title{.countdown = getText("40000065")} : Title{.current = "正在分配"};
        case FinalsStatus::groups:
            return round == 0 ? Title{.countdown = getText("40000066")}
                              : Title{.current = "正在进行小组比赛"};
        case FinalsStatus::quarterFinals:
            return round == 0 ? Title{.countdown = getText("40000067")}
                              : Title{.current = "正在进行四强比赛"};
        case FinalsStatus::semiFinals:
            // Shares its text with the rounds of the final, here filled in with 1.
            return round == 0 ? Title{.countdown = format(getText("40000068"), 1)}
                              : Title{.current = "正在进行半决赛比赛"};
        case FinalsStatus::final:
            if (round == 0) return Title{.countdown = format(getText("40000072"), 0)};
            if (round <= 5) return Title{.countdown = format(getText("40000068"), round)};
            return std::nullopt;
    }
    // Reached only by a status value that the enum does not name.
    return std::nullopt;
}

bool phaseIsOver(FinalsStatus status, uint8_t round, int phase) {
    const int now = static_cast<int>(status);
    // In phase 4 with round 2, phase 3 is over and phase 4 is not; with round 0 both are.
    return now > phase || (now == phase && round == 0);
}

std::array<bool, 7> replayButtons(FinalsStatus status, uint8_t round) {
    const bool quarters = phaseIsOver(status, round, 3);
    const bool semis = phaseIsOver(status, round, 4);
    // Unlike the others, this button does not wait for round 0: it shows as soon as the final
    // begins.
    const bool final = static_cast<int>(status) >= 5;
    return {quarters, quarters, quarters, quarters, semis, semis, final};
}

std::optional<std::string> countdownText(uint32_t endTime, uint32_t now, FinalsStatus status, uint8_t round) {
    // Signed and 64 bits wide, so that an end time already past gives a negative number instead of
    // wrapping to a huge one.
    const int64_t left = int64_t{endTime} - now;
    if (endTime == 0 || left <= 0 || (status == FinalsStatus::final && round == 0)) return std::nullopt;
    // Each remainder drops the larger units: 93784 seconds left give 1 day, 2 hours, 3 minutes and
    // 4 seconds.
    const int64_t hours = left % secondsPerDay / secondsPerHour;
    const int64_t minutes = left % secondsPerHour / secondsPerMinute;
    const int64_t seconds = left % secondsPerMinute;
    if (left >= secondsPerDay)
        return format(getText("40000032"), left / secondsPerDay, hours, minutes, seconds);
    return format(getText("40000064"), hours, minutes, seconds);
}

RecordOpening recordOpening(int key, const std::vector<p_alien_finals_round_record>& rounds) {
    if (key == alwaysAskedAgain || rounds.size() != 1 || key <= 18) return RecordOpening::list;
    // For a numbered round, two lines are the header and a single fight.
    return rounds.front().lines().size() == 2 ? RecordOpening::replay : RecordOpening::nothing;
}

}  // namespace finals
