// The level race: the town's trainers and the player ranked by level. The race stops three days after the
// first look and its entrance stays one day longer; each of the first places pays diamonds, the first
// three an item too.
#include <algorithm>

#include "Game/events/data/LevelMatchMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint32_t raceDays = 3;
constexpr size_t placesShown = 10;
/// Many more take part than the list shows.
constexpr uint32_t entrants = 1286;
constexpr uint16_t podiumItem = 20011;

struct LevelRace {
    static constexpr auto name = "levelRace";
    uint32_t stopTime = 0;
    void fields(auto& io) { io(stopTime); }
};

Zan_RewardData rewardOfPlace(size_t place) {
    Zan_RewardData reward{.coin = static_cast<uint32_t>(100000 / (place + 1)),
                          .gold = static_cast<uint32_t>(place < 3 ? 1000 - place * 300 : 100)};
    if (place < 3) reward.items.push_back({.typeID = podiumItem, .count = static_cast<uint16_t>(3 - place)});
    return reward;
}

Zan_LevelMatchUnit unitOf(const Townsperson& person) {
    return {.roleExp = uint64_t{person.level} * 10000,
            .roleLevel = person.level,
            .roleID = person.roleId,
            .roleName = person.name,
            .sex = person.sex(),
            .title = person.title,
            .head = person.head};
}

/// The leaders, with the player among them when his level earns it, and his place among all who take part,
/// which is below the list when the list has no room for him.
std::pair<std::vector<Zan_LevelMatchUnit>, uint32_t> standings(Player& player) {
    const RoleRecord& self = trainer(player);
    std::vector<Zan_LevelMatchUnit> all;
    for (const Townsperson& person : townsfolk()) all.push_back(unitOf(person));
    all.push_back({.roleExp = self.exp,
                   .roleLevel = self.level,
                   .roleID = self.uid,
                   .roleName = self.name,
                   .sex = self.sex,
                   .title = self.title,
                   .head = self.head});
    std::ranges::stable_sort(all, std::greater{}, &Zan_LevelMatchUnit::roleLevel);
    const auto ownPlace = std::ranges::find(all, self.uid, &Zan_LevelMatchUnit::roleID) - all.begin() + 1;
    if (all.size() > placesShown) all.resize(placesShown);
    for (size_t place = 0; place < all.size(); ++place) {
        all[place].rankNum = static_cast<uint8_t>(place + 1);
        all[place].reward = rewardOfPlace(place);
    }
    return {std::move(all), static_cast<uint32_t>(ownPlace)};
}

LevelRankOpenReply open(Player& player, const LevelRankOpen&) {
    LevelRace& race = player.state<LevelRace>();
    if (race.stopTime == 0) race.stopTime = player.now() + raceDays * secondsPerDay;
    auto [units, own] = standings(player);
    return {race.stopTime, race.stopTime + secondsPerDay, std::move(units), entrants, own};
}

}  // namespace

void serveLevelMatch(Server& server) {
    server.answer(open);
    server.answer([](Player& player, const LevelRankRefresh&) {
        return LevelRankRefreshReply{standings(player).first};
    });
}

}  // namespace sandbox
