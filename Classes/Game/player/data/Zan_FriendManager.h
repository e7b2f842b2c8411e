// The player's friends, enemies and possible friends, and the daily energy gifts between friends.
#pragma once

#include <unordered_map>

#include "Common/Singleton.h"
#include "Common/StoreChanges.h"
#include "Common/net/Messaging.h"
#include "Game/player/data/FriendMessages.h"

class Zan_FriendManager : public Singleton<Zan_FriendManager>, private MessageListener {
public:
    using People = std::vector<Zan_DataFriend>;

    Zan_FriendManager();

    /// Tells of every change to the friends, whichever message made it.
    StoreChanges& changes() { return changes_; }

    /// For tables that fill from the bottom: the lowest level first, and within a level the earliest
    /// logout first and those online last.
    static bool sortArray(const Zan_DataFriend& a, const Zan_DataFriend& b);

    const People& getArrayFriend() const { return friends_; }
    const People& getArrayEnemy() const { return enemies_; }
    /// The recommended players, or those found by the last search.
    const People& getArrayAdd() const { return candidates_; }
    /// Until then an empty friend list says nothing about who is a friend.
    bool hasFriendListArrived() const { return friendListArrived_; }

    const Zan_DataFriend* queryFriendDataByRoleID(uint32_t roleID) const;
    /// 1 for anyone who is no friend.
    uint16_t getFriendLevel(uint32_t roleID) const;
    bool isEnemy(uint32_t roleID) const;

    /// The collections that are left today, and a day's allowance.
    uint8_t getGetEnergyLastTimes() const { return collectsLeft_; }
    uint8_t getLimitGetEnergyTimes() const { return collectLimit_; }
    /// Whether a gift waits and the player may still collect today.
    bool canCollectEnergy() const;

    /// Of a person in the add list.
    void setCanAdd(uint32_t roleID, FriendAddState state);
    /// Stamps a party invitation, in the friend list and the add list.
    void setLocalTime(uint32_t roleID, uint32_t time);
    /// The strongest first.
    void sortFriendsByFightPower();

    /// False, and nothing is sent, within a minute of the last request for any list.
    bool cs_friend_get_list(FriendListKind kind = FriendListKind::friends);
    void cs_friend_get_add_list() { send(FriendGetAddList{}); }
    void cs_friend_explore(std::string name) { send(FriendExplore{std::move(name)}); }
    /// False for the player's own id.
    bool cs_friend_add(uint32_t roleID);
    void cs_friend_delete(FriendListKind kind, uint32_t roleID) { send(FriendDelete{{kind, roleID}}); }
    void cs_friend_send_energy(uint32_t roleID) { send(FriendSendEnergy{roleID}); }
    void cs_friend_give_energy(std::vector<uint32_t> roleIDs) { send(FriendGiveEnergy{std::move(roleIDs)}); }
    void cs_friend_give_all_enargy() { send(FriendGiveAllEnergy{}); }

private:
    void sc_friend_get_list(FriendGetListReply&& reply);
    void sc_friend_get_add_list(FriendGetAddListReply&& reply);
    void sc_friend_explore(FriendExploreReply&& reply);
    void sc_friend_add(const FriendAddResult& reply);
    void sc_friend_delete(const FriendDeleteResult& reply);
    void sc_friend_notify_delete(const FriendNotifyDelete& push);
    void sc_friend_new(const FriendNew& push);
    void sc_friend_send_energy(const FriendSendEnergyResult& reply);
    void sc_friend_send_energy_me(const FriendSendEnergyMe& push);
    void sc_friend_give_energy(const FriendGiveEnergyResult& reply);
    void sc_friend_give_energy_me(const FriendGiveEnergyMe& push);
    void sc_homestead_sync_mating_cool_second(const HomeSteadSyncMatingCoolSecond& push);
    void sc_homestead_sync_ger(const HomeSteadSyncGer& push);
    void sc_homestead_sync_add_enagy(const HomeSteadSyncAddEnergy& push);

    Zan_DataFriend* findFriend(uint32_t roleID);
    void setCandidates(std::vector<FriendSearchRecord>&& found);

    People friends_;
    /// Where each friend is in them, made again after they change: a reply may name thousands of friends,
    /// each of whom is looked up.
    mutable std::unordered_map<uint32_t, size_t> friendAt_;
    mutable bool friendsIndexed_ = false;
    People enemies_;
    People candidates_;
    std::optional<uint32_t> lastListRequest_;
    bool friendListArrived_ = false;
    uint8_t collectsLeft_ = 0;
    uint8_t collectLimit_ = 0;
    StoreChanges changes_;
};
