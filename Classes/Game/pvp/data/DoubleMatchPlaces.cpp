/*
 * Turns the position codes of the monsters into a table of seats and keeps both in step when a
 * monster moves. Seats hold indexes into the line-up, so reordering members or monsters makes the
 * table stale.
 */
#include "Game/pvp/data/DoubleMatchPlaces.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/GerTemplete.h"
#include "Game/monsters/data/Zan_GerManager.h"

std::array<std::optional<DoubleMatchSeat>, doubleMatchPlaces> seatsOf(
    const std::vector<Vey_DoubleMatch_Team_Member>& lineup, size_t leader, std::optional<size_t> mate) {
    std::array<std::optional<DoubleMatchSeat>, doubleMatchPlaces> seats;
    const auto seat = [&](size_t member, int half) {
        if (member >= lineup.size()) return;
        const std::vector<Vey_DoubleMatch_Team_Ger_Info>& monsters = lineup[member].monsters;
        for (size_t index = 0; index < monsters.size(); ++index) {
            // The half comes from the argument, not from the code's hundreds: 203 with half 1
            // gives 6 + 3 - 1 = 8.
            if (const std::optional<int> place = placeOfCode(monsters[index].position, half))
                seats[static_cast<size_t>(*place)] = DoubleMatchSeat{member, index};
        }
    };
    seat(leader, 0);
    if (mate) seat(*mate, 1);
    return seats;
}

bool moveInLineup(std::vector<Vey_DoubleMatch_Team_Member>& lineup,
                  std::array<std::optional<DoubleMatchSeat>, doubleMatchPlaces>& seats, int from, int to) {
    const auto inRange = [](int place) { return place >= 0 && place < doubleMatchPlaces; };
    if (!inRange(from) || !inRange(to) || !seats[static_cast<size_t>(from)]) return false;
    std::swap(seats[static_cast<size_t>(from)], seats[static_cast<size_t>(to)]);
    // Runs after the swap, so each place already holds its new monster; a start left empty is
    // skipped. Moving from 2 to 8 writes the code 203.
    for (const int place : {from, to}) {
        if (const std::optional<DoubleMatchSeat>& seat = seats[static_cast<size_t>(place)])
            lineup[seat->member].monsters[seat->monster].position = placeCode(place);
    }
    return true;
}

std::string doubleMatchMonsterName(uint16_t typeId, int quality) {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeId);
    if (!kind) return {};
    // Quality 23 gives the third stage's name and " +3"; 10 gives the second's with no suffix.
    const int stage = quality >= 20 ? 3 : quality >= 10 ? 2 : 1;
    std::string name = kind->getGerName(stage);
    if (quality % 10 != 0) name += format(" +%d", quality % 10);
    return name;
}
