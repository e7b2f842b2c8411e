/*
 * Keeps the player's friends and enemies and answers the requests to list, search, invite, remove
 * and trade energy with them. Both lists live in FriendState as entries that acquaintance fills
 * from a Townsperson once; later gifts and pets change the stored entry, not the person. After the
 * first fill, new friends come in through befriend, which guards against duplicates and a full
 * list and tells the client. The pushes at the end alter the stored entry before they announce it,
 * so that the next request agrees with what the client was told.
 */
#include "sandbox/social/Friends.h"
#include "Common/Lookup.h"
#include "Game/player/data/FriendMessages.h"
#include "Game/player/data/HomeSteadFriendPushes.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Server.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/social/Mail.h"

namespace sandbox {
namespace {

constexpr uint8_t dailyCollects = 20;

/// Every third is online, and they differ in what there is to send, collect and harvest.
Zan_DataFriend acquaintance(const Townsperson& person, uint32_t index, uint32_t now) {
    const uint32_t anHourAgo = now - secondsPerHour;
    const uint32_t tomorrow = now + secondsPerDay;
    // The remainders of index fix what each person offers, so rebuilding an entry gives the same
    // pattern. Index 4 has a gift to collect, may be sent one, and has gold and the mating pause
    // running until tomorrow, but no badge; index 2 has no gift and counts as already sent one.
    // The person's team must not be empty, as its first member becomes the pet shown.
    return {.roleID = person.roleId,
            .isMale = person.isMale,
            .level = person.level,
            .title = person.title,
            .roleName = person.name,
            .fightPower = person.fightPower,
            .logoutTime = person.offlineFor == 0 ? 0 : now - person.offlineFor,
            .location = person.city,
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

// The index picks both the person and the pattern of offers. For the town's people indexOf gives
// the same number back, so a search and a later invitation show the same entry.
Zan_DataFriend acquaintance(uint32_t index, uint32_t now) {
    return acquaintance(townsperson(index), index, now);
}

/// The town's people count from 0, and those of the other unions after them.
uint32_t indexOf(const Townsperson& person) {
    // The place is worked out from the address, so person must be the element of the town's or the
    // outsiders' own list, never a copy. In a town of 40, the third outsider would get 42.
    const std::span<const Townsperson> town = townsfolk();
    if (&person >= town.data() && &person < town.data() + town.size())
        return static_cast<uint32_t>(&person - town.data());
    return static_cast<uint32_t>(town.size() + (&person - outsiders().data()));
}

struct FriendState {
    static constexpr auto name = "friends";
    std::vector<Zan_DataFriend> friends;
    std::vector<Zan_DataFriend> enemies;
    uint8_t collectsLeft = dailyCollects;
    /// The batch of recommendations that the next ask gets.
    uint32_t recommendedFrom = 0;

    // Stepping by 3 reaches each friend once only while friendsInTown is not a multiple of 3: with
    // 10 the order would be 0, 3, 6, 9, 2, 5, 8, 1, 4, 7. A player who is no veteran starts with
    // both lists empty.
    void start(Player& player) {
        if (!player.isVeteran()) return;
        // In the order they became friends, which is not that of their strength.
        for (size_t made = 0; made < friendsInTown; ++made)
            friends.push_back(acquaintance(static_cast<uint32_t>(made * 3 % friendsInTown), player.now()));
        for (uint32_t index = 12; index < 14; ++index) enemies.push_back(acquaintance(index, player.now()));
    }
    void fields(auto& io) { io(friends, enemies, collectsLeft, recommendedFrom); }
};

// Any kind other than friends gets the enemies.
FriendGetListReply listPeople(Player& player, const FriendGetList& request) {
    const auto& state = player.state<FriendState>();
    return {request.value, request.value == FriendListKind::friends ? state.friends : state.enemies,
            state.collectsLeft, dailyCollects};
}

bool isFriend(const FriendState& state, uint32_t roleID) {
    return findBy(state.friends, &Zan_DataFriend::roleID, roleID) != nullptr;
}

/// Townsfolk who are not friends yet: those whose name holds the searched text, or else the next batch of
/// recommendations, which go round the town one "refresh" after another.
std::vector<FriendSearchRecord> strangers(Player& player, std::string_view name = {}) {
    constexpr uint32_t firstStranger = 20, recommended = 6;
    auto& state = player.state<FriendState>();
    // The town must hold more than firstStranger people: the subtraction is unsigned and would
    // wrap around below that.
    const auto count = static_cast<uint32_t>(townsfolk().size()) - firstStranger;
    // Only an ask without a name moves the round on. Successive asks start at 0, 6, 12 and so on,
    // and with 30 strangers the sixth starts at 30, which wraps to the first again. A search
    // starts at the front and leaves the round where it was.
    const uint32_t start = name.empty() ? state.recommendedFrom++ * recommended : 0;
    std::vector<FriendSearchRecord> found;
    for (uint32_t step = 0; step < count; ++step) {
        const uint32_t index = firstStranger + (start + step) % count;
        const Zan_DataFriend person = acquaintance(index, player.now());
        // A friend is passed over without using up a place, so a batch reaches further to fill its
        // six and may then share people with the next one.
        if (isFriend(state, person.roleID)) continue;
        if (!name.empty() && person.roleName.find(name) == std::string::npos) continue;
        // Only recommendations are cut at six; a search returns every match.
        if (name.empty() && found.size() == recommended) break;
        FriendSearchRecord record;
        static_cast<Zan_DataFriend&>(record) = person;
        record.canAdd = FriendAddState::mayInvite;
        found.push_back(record);
    }
    return found;
}

/// How long a player takes to accept an invitation.
constexpr float acceptSeconds = 2;
constexpr uint8_t done = 1;

// The index comes from indexOf, so that people of other unions, who have no place in the town, get
// a pattern of offers too.
FriendSearchRecord candidate(Player& player, const Townsperson& person) {
    const auto& state = player.state<FriendState>();
    FriendSearchRecord record;
    static_cast<Zan_DataFriend&>(record) = acquaintance(person, indexOf(person), player.now());
    record.canAdd =
        isFriend(state, person.roleId) ? FriendAddState::alreadyFriend : FriendAddState::mayInvite;
    return record;
}

/// The invited player accepts a little later, if the list still has room then.
FriendAddResult invite(Player& player, const FriendAdd& request) {
    constexpr uint8_t listFull = 4;
    const Townsperson* person = findTownsperson(request.value);
    if (!person) return {3};
    if (isFriend(player.state<FriendState>(), request.value)) return {2};
    if (hasAllFriends(player)) return {listFull};
    // The checks above hold only for now, and befriend makes them again: two invitations to one
    // person within the two seconds add a single friend. The pointer is kept until then, so the
    // person must stay where it is.
    player.after(acceptSeconds, [person](Player& player) { befriend(player, *person); });
    return {done};
}

FriendDeleteResult unfriend(Player& player, const FriendDelete& request) {
    auto& state = player.state<FriendState>();
    // A reference, so that the removal reaches the stored list. Any kind other than friends means
    // the enemies.
    auto& people = request.kind == FriendListKind::friends ? state.friends : state.enemies;
    if (!std::erase_if(people, [&](const auto& person) { return person.roleID == request.roleID; }))
        return {2};
    return {done, {request.kind, request.roleID}};
}

FriendSendEnergyResult sendEnergy(Player& player, const FriendSendEnergy& request) {
    auto& friends = player.state<FriendState>().friends;
    const auto person = std::ranges::find(friends, request.value, &Zan_DataFriend::roleID);
    if (person == friends.end()) return {2};
    // One gift for each friend until something sets the state back, as the "friend-gift-again"
    // push does. The task count below rises only for a gift really sent.
    if (person->canSendEnergy != FriendGiftState::maySend) return {3};
    person->canSendEnergy = FriendGiftState::sent;
    countForTasks(player, TaskCount::energyGifts);
    return {done, request.value};
}

/// Each gift collected is one point of energy, and returns the friend a gift.
FriendGiveEnergyResult collect(Player& player, const std::vector<uint32_t>& roleIDs) {
    auto& state = player.state<FriendState>();
    if (state.collectsLeft == 0) return {4};
    std::vector<uint32_t> collected;
    // Goes through the friends rather than the ids asked for, so a repeated id counts once and a
    // stranger's not at all.
    for (Zan_DataFriend& person : state.friends) {
        if (!person.canGiveEnergy || !contains(roleIDs, person.roleID)) continue;
        // Checked before the entry changes, so gifts beyond the allowance stay for later: with 3
        // left and 5 waiting, the first 3 in list order are taken.
        if (collected.size() == state.collectsLeft) break;
        person.canGiveEnergy = false;
        // The gift in return uses up the friend's turn, and sendEnergy then refuses that friend.
        person.canSendEnergy = FriendGiftState::sent;
        collected.push_back(person.roleID);
    }
    if (collected.empty()) return {3};
    // Cannot go below zero, as the loop stops once collected reaches collectsLeft.
    state.collectsLeft -= static_cast<uint8_t>(collected.size());
    gainTries(player, kBuyTimesType::energy, static_cast<int>(collected.size()));
    return {0, collected, state.collectsLeft};
}

// Null if the person is not a friend now; the pushes below then do nothing.
Zan_DataFriend* friendOf(Player& player, const Townsperson& person) {
    return findFriend(player, person.roleId);
}

/// What friends do while the player looks on: a gift, a new day's gift to make, a pet that mates or grows.
void offerFriendPushes(Server& server) {
    server.offerPush("friend-gift", [](Player& player) {
        Zan_DataFriend* person = friendOf(player, townsperson(0));
        if (!person) return;
        person->canGiveEnergy = true;
        person->sendTime = player.now();
        player.push(FriendSendEnergyMe{person->roleID});
    });
    server.offerPush("friend-gift-again", [](Player& player) {
        Zan_DataFriend* person = friendOf(player, townsperson(2));
        if (!person) return;
        person->canSendEnergy = FriendGiftState::maySend;
        player.push(FriendGiveEnergyMe{person->roleID, person->canSendEnergy});
    });
    // The invitations of earlier days are all accepted at once, until the list is full: the town's people
    // and then those of the other unions, but not those whose own request waits in the mailbox.
    server.offerPush("friends-full", [](Player& player) {
        std::vector<const Townsperson*> people;
        for (const Townsperson& person : townsfolk()) people.push_back(&person);
        for (const Townsperson& person : outsiders()) people.push_back(&person);
        for (const Townsperson* person : people) {
            if (hasAllFriends(player)) break;
            // Those who are friends already need no check here, since befriend turns them down.
            if (!asksFriendship(player, person->roleId)) befriend(player, *person);
        }
    });
    server.offerPush("friend-pet", [](Player& player) {
        constexpr uint16_t grownPet = 3020, grownRank = 15;
        Zan_DataFriend* person = friendOf(player, townsperson(0));
        if (!person) return;
        person->monsterTID = grownPet;
        person->rank = grownRank;
        person->matingCoolSecond = player.now() + secondsPerHour;
        player.push(HomeSteadSyncGer{person->roleID, person->monsterTID, person->rank});
        player.push(HomeSteadSyncMatingCoolSecond{person->roleID, person->matingCoolSecond});
    });
}

}  // namespace

// Without a table row for the VIP level the limit is 0, which makes even an empty list full. A
// negative number in the table is raised to 0 first, as the cast would turn it into a huge limit.
size_t friendLimit(Player& player) {
    const Zan_VipConfig* row =
        findBy(roleTables().vip.rows, &Zan_VipConfig::level, int16_t{trainer(player).vipLevel});
    return row ? static_cast<size_t>(std::max(row->maxFriendNum, 0)) : 0;
}

bool hasAllFriends(Player& player) {
    // More friends than the limit also count as full, so a limit that shrinks removes nobody but
    // lets no one in.
    return player.state<FriendState>().friends.size() >= friendLimit(player);
}

bool befriend(Player& player, const Townsperson& person) {
    auto& state = player.state<FriendState>();
    if (isFriend(state, person.roleId) || hasAllFriends(player)) return false;
    // The entry stored and pushed is only the Zan_DataFriend part of the candidate; canAdd is cut
    // off here.
    Zan_DataFriend added = candidate(player, person);
    state.friends.push_back(added);
    player.push(FriendNew{FriendListKind::friends, added});
    return true;
}

// The pointer leads into the stored list, so changes through it last, but adding or removing a
// friend may leave it dangling. Null if there is no such friend.
Zan_DataFriend* findFriend(Player& player, uint32_t roleID) {
    return findBy(player.state<FriendState>().friends, &Zan_DataFriend::roleID, roleID);
}

// Touches only the friends and sends nothing: the caller tells the client when this returns true.
bool loseFriend(Player& player, uint32_t roleID) {
    return std::erase_if(player.state<FriendState>().friends,
                         [&](const Zan_DataFriend& person) { return person.roleID == roleID; }) != 0;
}

void serveFriends(Server& server) {
    offerFriendPushes(server);
    server.answer(listPeople);
    server.answer(
        [](Player& player, const FriendGetAddList&) { return FriendGetAddListReply{strangers(player)}; });
    // An empty search text gets the next batch of recommendations, and moves the round on, as
    // FriendGetAddList does.
    server.answer([](Player& player, const FriendExplore& request) {
        return FriendExploreReply{strangers(player, request.value)};
    });
    server.answer(invite);
    server.answer(unfriend);
    server.answer(sendEnergy);
    server.answer(
        [](Player& player, const FriendGiveEnergy& request) { return collect(player, request.value); });
    // Every friend's id may be passed, since collect skips those without a gift and keeps to the
    // allowance.
    server.answer([](Player& player, const FriendGiveAllEnergy&) {
        std::vector<uint32_t> everyone;
        for (const Zan_DataFriend& person : player.state<FriendState>().friends)
            everyone.push_back(person.roleID);
        return collect(player, everyone);
    });
}

}  // namespace sandbox
