#include "Game/social/data/FriendMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Server.h"
#include "sandbox/player/Townsfolk.h"

namespace sandbox {
namespace {

constexpr uint8_t dailyCollects = 20;
constexpr const char* cities[] = {"青石镇", "望海港", "", "枫林村"};

/// Every third is online, and they differ in what there is to send, collect and harvest.
Zan_DataFriend acquaintance(uint32_t index, uint32_t now) {
    const Townsperson& person = townsperson(index);
    const uint32_t anHourAgo = now - secondsPerHour;
    const uint32_t tomorrow = now + secondsPerDay;
    return {.roleID = person.roleId,
            .isMale = person.isMale,
            .level = person.level,
            .title = person.title,
            .roleName = person.name,
            .fightPower = person.fightPower,
            .logoutTime = index % 3 == 0 ? 0 : now - index * index * secondsPerHour,
            .location = cities[index % std::size(cities)],
            .head = person.head,
            .matingCoolSecond = index % 5 == 4 ? tomorrow : 0,
            .monsterTID = person.team.front().typeID,
            .canGiveEnergy = index % 3 == 1,
            .canSendEnergy = index % 4 == 2 ? FriendGiftState::sent : FriendGiftState::maySend,
            .sendTime = anHourAgo,
            .beginGold = anHourAgo,
            .endGold = index % 2 == 0 ? tomorrow : 0,
            .beginBadge = anHourAgo,
            .endBadge = index % 4 == 1 ? tomorrow : 0};
}

struct FriendState {
    static constexpr auto name = "friends";
    std::vector<Zan_DataFriend> friends;
    std::vector<Zan_DataFriend> enemies;
    uint8_t collectsLeft = dailyCollects;

    void start(Player& player) {
        if (!player.isVeteran()) return;
        for (uint32_t index = 0; index < 10; ++index) friends.push_back(acquaintance(index, player.now()));
        for (uint32_t index = 12; index < 14; ++index) enemies.push_back(acquaintance(index, player.now()));
    }
    void fields(auto& io) { io(friends, enemies, collectsLeft); }
};

FriendGetListReply listPeople(Player& player, const FriendGetList& request) {
    const auto& state = player.state<FriendState>();
    return {request.value, request.value == FriendListKind::friends ? state.friends : state.enemies,
            state.collectsLeft, dailyCollects};
}

/// Townsfolk who are not friends yet: the recommendations, or those whose name holds the searched text.
std::vector<FriendSearchRecord> strangers(Player& player, std::string_view name = {}) {
    constexpr uint32_t firstStranger = 20, recommended = 6;
    std::vector<FriendSearchRecord> found;
    for (uint32_t index = firstStranger; index < townsfolk().size(); ++index) {
        const Zan_DataFriend person = acquaintance(index, player.now());
        if (!name.empty() && person.roleName.find(name) == std::string::npos) continue;
        if (name.empty() && found.size() == recommended) break;
        FriendSearchRecord record;
        static_cast<Zan_DataFriend&>(record) = person;
        record.canAdd = FriendAddState::mayInvite;
        found.push_back(record);
    }
    return found;
}

}  // namespace

void serveFriends(Server& server) {
    server.answer(listPeople);
    server.answer(
        [](Player& player, const FriendGetAddList&) { return FriendGetAddListReply{strangers(player)}; });
    server.answer([](Player& player, const FriendExplore& request) {
        return FriendExploreReply{strangers(player, request.value)};
    });
}

}  // namespace sandbox
