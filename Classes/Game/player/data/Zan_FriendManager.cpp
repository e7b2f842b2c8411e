/*
 * Keeps the friend, enemy and candidate lists current from server replies and pushes, and answers
 * questions about them. Friends are looked up through a map from role ID to list position, rebuilt
 * on the first lookup after `friendsIndexed_` is cleared. Code that adds, removes or reorders
 * friends must therefore clear that flag, while editing a person in place need not. Listeners of
 * `changes_` are told after each reply; the sort by fight power, which is no reply, tells them
 * itself.
 */
#include "Game/player/data/Zan_FriendManager.h"

#include "Common/Lookup.h"
#include "Common/SortByKey.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr uint32_t secondsBetweenListRequests = 60;

void removeFirst(Zan_FriendManager::People& people, uint32_t roleID) {
    const auto found = std::ranges::find(people, roleID, &Zan_DataFriend::roleID);
    // Leaves the list alone when the ID is absent.
    if (found != people.end()) people.erase(found);
}

/// Lowest first.
auto listKey(const Zan_DataFriend& person) {
    // Level decides first, then offline before online since false sorts below true, then the
    // earlier logout. A level 4 friend online precedes a level 5 offline, who precedes a level 5
    // online.
    return std::tuple(person.level, person.isOnline(), person.logoutTime);
}

}  // namespace

Zan_FriendManager::Zan_FriendManager() {
    afterEachReply([this] { changes_.changed(); });
    listen(&Zan_FriendManager::sc_friend_get_list);
    listen(&Zan_FriendManager::sc_friend_get_add_list);
    listen(&Zan_FriendManager::sc_friend_explore);
    listen(&Zan_FriendManager::sc_friend_add);
    listen(&Zan_FriendManager::sc_friend_delete);
    listen(&Zan_FriendManager::sc_friend_notify_delete);
    listen(&Zan_FriendManager::sc_friend_new);
    listen(&Zan_FriendManager::sc_friend_send_energy);
    listen(&Zan_FriendManager::sc_friend_give_energy);
    listen(&Zan_FriendManager::sc_friend_give_energy_me);
    listen(&Zan_FriendManager::sc_friend_send_energy_me);
    listen(&Zan_FriendManager::sc_homestead_sync_mating_cool_second);
    listen(&Zan_FriendManager::sc_homestead_sync_ger);
    listen(&Zan_FriendManager::sc_homestead_sync_add_enagy);
}

bool Zan_FriendManager::sortArray(const Zan_DataFriend& a, const Zan_DataFriend& b) {
    return listKey(a) < listKey(b);
}

Zan_DataFriend* Zan_FriendManager::findFriend(uint32_t roleID) {
    // The cast only takes off the const that std::as_const added to reach the shared lookup; the
    // list itself is not const here.
    return const_cast<Zan_DataFriend*>(std::as_const(*this).queryFriendDataByRoleID(roleID));
}

// The first friend of that id, as the list has it.
const Zan_DataFriend* Zan_FriendManager::queryFriendDataByRoleID(uint32_t roleID) const {
    if (!friendsIndexed_) {
        friendAt_.clear();
        // Runs backwards so that the first of any duplicates is written last and wins: an ID at
        // places 2 and 5 ends up as 2. The test precedes the decrement, so an empty list is
        // skipped and place 0 is still visited.
        for (size_t index = friends_.size(); index-- > 0;) friendAt_[friends_[index].roleID] = index;
        friendsIndexed_ = true;
    }
    const size_t* at = valueAt(friendAt_, roleID);
    // Points into the list, so it must not be kept once friends are added, removed or sorted.
    return at ? &friends_[*at] : nullptr;
}

uint16_t Zan_FriendManager::getFriendLevel(uint32_t roleID) const {
    const Zan_DataFriend* person = queryFriendDataByRoleID(roleID);
    // Someone who is not a friend counts as level 1.
    return person ? person->level : 1;
}

bool Zan_FriendManager::isEnemy(uint32_t roleID) const {
    return findBy(enemies_, &Zan_DataFriend::roleID, roleID) != nullptr;
}

bool Zan_FriendManager::canCollectEnergy() const {
    return collectsLeft_ != 0 && std::ranges::any_of(friends_, &Zan_DataFriend::canGiveEnergy);
}

void Zan_FriendManager::setCanAdd(uint32_t roleID, FriendAddState state) {
    if (Zan_DataFriend* person = findBy(candidates_, &Zan_DataFriend::roleID, roleID)) person->canAdd = state;
}

void Zan_FriendManager::setLocalTime(uint32_t roleID, uint32_t time) {
    // A person can stand in both lists, so both are searched to the end.
    for (People* people : {&friends_, &candidates_}) {
        for (Zan_DataFriend& person : *people) {
            if (person.roleID == roleID) person.localTime = time;
        }
    }
}

void Zan_FriendManager::sortFriendsByFightPower() {
    // Strongest first; equals keep their previous order.
    stableSortByKey(friends_.begin(), friends_.end(), &Zan_DataFriend::fightPower, std::greater());
    friendsIndexed_ = false;
    // The orders that windows hold of the list are places in it.
    changes_.changed();
}

// The lists.

bool Zan_FriendManager::cs_friend_get_list(FriendListKind kind) {
    // Both kinds of list share this one timer. A request 59 seconds after the last is turned down,
    // one after 60 goes out; false tells the caller that no reply will follow from this call.
    if (lastListRequest_ && serverTime() - *lastListRequest_ < secondsBetweenListRequests) return false;
    lastListRequest_ = serverTime();
    send(FriendGetList{kind});
    return true;
}

void Zan_FriendManager::sc_friend_get_list(FriendGetListReply&& reply) {
    if (reply.kind == FriendListKind::friends) {
        friends_ = std::move(reply.people);
        friendsIndexed_ = false;
        // Set even by an empty list, which tells "no friends" from "not yet loaded".
        friendListArrived_ = true;
    } else if (reply.kind == FriendListKind::enemies) {
        enemies_ = std::move(reply.people);
    }
    // The collect counters are taken from the reply whichever list it brings.
    collectsLeft_ = reply.collectsLeft;
    collectLimit_ = reply.collectLimit;
}

// A reply may hold thousands of people: they are moved in, and sorted by their keys.
void Zan_FriendManager::setCandidates(std::vector<FriendSearchRecord>&& found) {
    // Only the Zan_DataFriend part of each record is kept; FriendSearchRecord adds no data of its
    // own, so nothing is lost.
    candidates_.assign(std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    stableSortByKey(candidates_.begin(), candidates_.end(), listKey);
}

void Zan_FriendManager::sc_friend_get_add_list(FriendGetAddListReply&& reply) {
    Zan_Message::removeALLMessage();
    setCandidates(std::move(reply.value));
}

void Zan_FriendManager::sc_friend_explore(FriendExploreReply&& reply) {
    setCandidates(std::move(reply.value));
    // Asks the new list, since the reply's own vector has been moved from.
    if (candidates_.empty()) Zan_Message::showMessage(getText("40000037"));
}

bool Zan_FriendManager::cs_friend_add(uint32_t roleID) {
    // The player's own ID is turned down here without a request.
    if (roleID == Zan_RoleData::getInstance()->getUID()) {
        Zan_Message::showMessage(getText("20000222"));
        return false;
    }
    send(FriendAdd{roleID});
    return true;
}

void Zan_FriendManager::sc_friend_add(const FriendAddResult& reply) {
    Zan_Message::removeALLMessage();
    // No list changes on success; a new friend enters through sc_friend_new.
    Zan_Message::showResult(friendAddTexts, reply.result);
}

void Zan_FriendManager::sc_friend_delete(const FriendDeleteResult& reply) {
    Zan_Message::showResult(friendDeleteTexts, reply.result);
    if (reply.result != 1) return;
    // The reply names the list and the person, so no request has to be remembered.
    removeFirst(reply.deleted.kind == FriendListKind::friends ? friends_ : enemies_, reply.deleted.roleID);
    friendsIndexed_ = false;
}

void Zan_FriendManager::sc_friend_notify_delete(const FriendNotifyDelete& push) {
    if (push.kind == FriendListKind::friends) removeFirst(friends_, push.roleID);
    friendsIndexed_ = false;
}

void Zan_FriendManager::sc_friend_new(const FriendNew& push) {
    if (push.kind == FriendListKind::friends) friends_.push_back(push.person);
    if (push.kind == FriendListKind::enemies) enemies_.push_back(push.person);
    // Puts the friends back into listKey order, also after a sort by fight power. New enemies
    // simply stay at the end of theirs.
    stableSortByKey(friends_.begin(), friends_.end(), listKey);
    friendsIndexed_ = false;
}

// Energy gifts.

void Zan_FriendManager::sc_friend_send_energy(const FriendSendEnergyResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == 1) {
        Zan_DataFriend* person = findFriend(reply.roleID);
        // For someone no longer in the list, the success text is left out as well.
        if (!person) return;
        person->canSendEnergy = FriendGiftState::sent;
    }
    Zan_Message::showResult(friendSendEnergyTexts, reply.result);
}

void Zan_FriendManager::sc_friend_send_energy_me(const FriendSendEnergyMe& push) {
    // The friend's gift is now waiting, which canCollectEnergy looks for.
    if (Zan_DataFriend* person = findFriend(push.value)) person->canGiveEnergy = true;
}

void Zan_FriendManager::sc_friend_give_energy_me(const FriendGiveEnergyMe& push) {
    if (Zan_DataFriend* person = findFriend(push.roleID)) person->canSendEnergy = push.state;
}

void Zan_FriendManager::sc_friend_give_energy(const FriendGiveEnergyResult& reply) {
    Zan_Message::removeALLMessage();
    // A refusal leaves both the gifts and the remaining count as they were.
    if (reply.refused()) return Zan_Message::showResult(friendGiveEnergyFailures, reply.result);

    for (const uint32_t roleID : reply.roleIDs) {
        if (Zan_DataFriend* person = findFriend(roleID)) {
            person->canGiveEnergy = false;
            person->canSendEnergy = FriendGiftState::sent;  // Collecting a gift returns it.
        }
    }
    // Keeps the old count when the reply has none. This must precede the confirm box, whose text
    // prints it.
    collectsLeft_ = reply.collectsLeft.value_or(collectsLeft_);

    // Counts every ID in the reply, even those no longer found as friends: three IDs with one
    // unknown still report 3 points.
    const size_t collected = reply.roleIDs.size();
    if (collected == 1) return Zan_Message::showMessage("获得1点体力并回赠好友1点体力");
    Zan_Message::showConfirm(
        {.title = "领取成功",
         .text = format("总共领取了%d点体力,今天剩余领取次数%d", collected, collectsLeft_)});
}

// The friends' homesteads.

void Zan_FriendManager::sc_homestead_sync_mating_cool_second(const HomeSteadSyncMatingCoolSecond& push) {
    if (Zan_DataFriend* person = findFriend(push.roleID)) person->matingCoolSecond = push.matingCoolSecond;
}

void Zan_FriendManager::sc_homestead_sync_ger(const HomeSteadSyncGer& push) {
    Zan_DataFriend* person = findFriend(push.roleID);
    if (!person) return;
    person->monsterTID = push.monsterTID;
    person->rank = push.rank;
}

void Zan_FriendManager::sc_homestead_sync_add_enagy(const HomeSteadSyncAddEnergy& push) {
    Zan_DataFriend* person = findFriend(push.roleID);
    if (!person) return;
    // All four times are replaced together, so getCanGold and getCanBadge follow the latest push.
    person->beginGold = push.beginGold;
    person->endGold = push.endGold;
    person->beginBadge = push.beginBadge;
    person->endBadge = push.endBadge;
}
