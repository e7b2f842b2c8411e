// The player's line-up: six team slots and eight lieutenants. An index counts from 0, a position from 1.
// Defined with the monsters (monsters/data/), whose records and the bag's owners it writes.
#pragma once

#include "Common/Lookup.h"
#include "Common/Singleton.h"
#include "Common/StoreChanges.h"
#include "Common/net/Messaging.h"
#include "Game/player/data/TeamTables.h"
#include "Game/ui/PendingRequest.h"

struct Zan_DestinyData;

enum class DestinyState { unmet = 0, met = 1, metByLieutenants = 2 };

class Zan_TeamData : public Singleton<Zan_TeamData>, private MessageListener {
public:
    /// What getSelectGerID answers for an empty team.
    static constexpr uint64_t noGer = ~uint64_t{0};
    static constexpr int noIndex = -1;

    Zan_TeamData();

    /// Tells of every change to the line-up, whichever message or call made it.
    StoreChanges& changes() { return changes_; }

    // Who stands where.

    const std::array<TeamSlot, teamSize>& getTeam() const { return team_; }
    const std::array<LieutenantData, lieutenantCount>& getLieutenants() const { return lieutenants_; }
    /// Empty for an index that there is not.
    TeamDataStruct getTeamData(int index) const;
    /// The index of the monster's team slot; `teamSize` when it has none.
    size_t getGerPosByGerID(uint64_t gerID) const;
    /// The same among the lieutenants; `lieutenantCount` when it is none of them.
    size_t getLiPosByGerID(uint64_t gerID) const;
    bool IsInMainTeam(uint64_t gerID) const { return getGerPosByGerID(gerID) < teamSize; }
    /// In the team or among the lieutenants.
    bool checkInTeam(uint64_t gerID) const {
        return IsInMainTeam(gerID) || getLiPosByGerID(gerID) < lieutenantCount;
    }
    /// The id of the team's monster of that template, or 0.
    uint64_t gerInTeam(uint32_t typeID) const;
    /// Whether another monster of its kind stands in the line-up other than at that team slot, or
    /// lieutenant's place: the server puts no two of a kind in the line-up.
    bool isKindPlacedElsewhere(const GerData& monster, size_t index, bool isLieutenant) const;
    bool itemInTeam(int index, uint32_t itemTypeID) const { return getTeamData(index).wears(itemTypeID); }
    /// Tells the player so if it is.
    bool isTeamNone() const;

    // Open slots. The two rules serve different screens, and differ below level 10.

    static int getLimitGerByLevel(int level);
    static int getLimitGer();
    static int getLimitLevelByIndex(int index);

    // Fight power.

    uint64_t getFightPower() const;
    /// As it was before the last change.
    uint64_t getOldFightPower() const { return oldFightPower_; }
    void setOldFightPower(uint64_t power) { oldFightPower_ = power; }
    /// What the trainer's specialization adds.
    uint64_t getSprecialFightPower() const { return specialFightPower_; }
    void setSprecialFightPower(uint64_t power) { specialFightPower_ = power; }

    // Destinies and suits. An id without a template asks for nothing, so it is always found.

    bool IsFindInTeam(uint32_t typeID) const;
    bool IsFindInLiTeam(uint32_t typeID) const;
    static bool IsFindInItem(uint32_t itemTypeID, const TeamDataStruct& slot);
    DestinyState IsUnLockDestiny(const Zan_DestinyData& destiny, const TeamDataStruct& slot) const;
    DestinyState IsUnLockDestiny(const Zan_DestinyData& destiny, const LieutenantData& lieutenant) const;
    /// Whether the slot wears enough of the item's suit for any of its effects.
    static bool checkSuitActivate(const ItemData& item, const TeamDataStruct& slot);

    // The lieutenants' cells and bonuses.

    /// 1 once the lieutenants are open to the player.
    uint8_t getIsStart() const { return isStart_; }
    /// Refreshes of cells that cost nothing.
    uint16_t getFreeTimes() const { return freeTimes_; }
    const LiBoxTemlete* getLiBoxTemleteByID(uint16_t id) const;
    const LieutenantLockCost* getCostByLockNum(int locked) const {
        return elementAt(tables_.lockCosts, locked);
    }
    /// Whether a refresh would lose an attack or HP cell of at least that value.
    bool getIsLockedByValue(int index, int threshold) const;
    bool getUp4StarIsLocked(int index) const;
    const RankAddTempLete* getAidAddByStarAndRank(uint8_t star, uint8_t rank) const;
    int32_t getFightPowerToAddByFightPower(uint64_t power) const;

    // What the line-up screens remember.

    int getCurIndex() const { return curIndex_; }
    void setCurIndex(int index) { curIndex_ = index; }
    /// The monster of the selected slot, or else the team's first.
    uint64_t getSelectGerID();
    uint64_t getNowGer() const { return nowGer_; }
    void setNowGer(uint64_t gerID) { nowGer_ = gerID; }
    /// The server of the other player who was last looked at.
    uint16_t getLastServerID() const { return lastServerID_; }

    // For the bag, when equipment changes hands. The item's own position says where it goes.

    bool equipUpByItemUID(size_t index, uint64_t itemUID);
    bool equipDownByItemUID(size_t index, uint64_t itemUID);
    bool equipUpLiByItemUID(size_t index, uint64_t itemUID);
    bool equipDownLiByItemUID(size_t index, uint64_t itemUID);

    // Requests.

    void cs_ger_pos_list() { send(GerPosList{}); }
    void cs_ger_standup(uint8_t position, uint64_t gerID) { send(GerStandup{position, gerID}); }
    void cs_ger_move_pos(uint8_t from, uint8_t to) { send(GerMovePos{from, to}); }
    void cs_ger_unload(uint8_t position) { send(GerUnload{position}); }

    void cs_ger_lieu_pos_list() { send(GerLieuPosList{}); }
    void cs_ger_lieu_info_list() { send(GerLieuInfoList{}); }
    void cs_ger_lieu_tie_info() { send(GerLieuTieInfo{}); }
    void cs_ger_lieu_refresh_freetimes() { send(GerLieuRefreshFreeTimes{}); }
    void cs_ger_lieu_standup(uint8_t position, uint64_t gerID) { send(GerLieuStandup{position, gerID}); }
    void cs_ger_lieu_dequeue(uint8_t position, uint64_t gerID) { send(GerLieuDequeue{position, gerID}); }
    void cs_ger_lieu_untie(uint8_t position) { send(GerLieuUntie{position}); }
    /// With a position of 0, only removes the wait box.
    void cs_ger_lieu_move_pos(uint8_t from, uint8_t to);
    void cs_ger_lieu_lock_clo(uint8_t position, uint8_t cell);
    void cs_ger_lieu_unlock_clo(uint8_t position, uint8_t cell);
    void cs_ger_lieu_refresh_clo(uint8_t position) { send(GerLieuRefreshClo{position}); }

    void cs_ger_view_other(uint32_t roleID, uint16_t serverID = 0);
    void cs_ger_view_other_dtl(uint32_t roleID, uint16_t serverID) {
        send(GerViewOtherDtl{{roleID, serverID}});
    }
    void cs_team_view_other(uint32_t roleID);
    void cs_team_view_other_dtl(uint32_t roleID);

private:
    TeamSlot* slotAt(uint8_t position) { return elementAt(team_, position - 1); }
    LieutenantData* lieutenantAt(uint8_t position) { return elementAt(lieutenants_, position - 1); }

    /// As `equipUpByItemUID`, for a reply, which tells of its change once when it has been read.
    bool wear(size_t index, uint64_t itemUID);
    void gerUpByGerID(uint8_t position, uint64_t gerID);
    void exchangeGerPos(uint8_t a, uint8_t b);
    void gerUpLiByGerID(uint8_t position, uint64_t gerID);
    void gerDownLiByGerID(uint8_t position);
    void exchangeLiGerPos(uint8_t a, uint8_t b);
    void setPendingLock(bool locked);

    void sc_ger_pos_list(const GerPosListReply& reply);
    void sc_ger_standup(const GerStandupResult& reply);
    void sc_ger_move_pos(const GerMovePosResult& reply);
    void sc_ger_unload(const GerUnloadResult& reply);
    void sc_ger_refresh_power(const GerRefreshPower& push);
    void sc_ger_lieu_pos_list(const GerLieuPosListReply& reply);
    void sc_ger_lieu_info_list(const GerLieuInfoListReply& reply);
    void sc_ger_lieu_tie_info(const GerLieuTieInfoReply& reply);
    void sc_ger_lieu_standup(const GerLieuStandupResult& reply);
    void sc_ger_lieu_dequeue(const GerLieuDequeueResult& reply);
    void sc_ger_lieu_untie(const GerLieuUntieResult& reply);
    void sc_ger_lieu_move_pos(const GerLieuMovePosResult& reply);
    void sc_ger_lieu_lock_clo(const GerLieuLockCloResult& reply);
    void sc_ger_lieu_unlock_clo(const GerLieuUnlockCloResult& reply);
    void sc_ger_lieu_refresh_clo(const GerLieuRefreshCloResult& reply);

    const TeamTables tables_ = TeamTables::load();
    std::array<TeamSlot, teamSize> team_;
    std::array<LieutenantData, lieutenantCount> lieutenants_;
    /// The server tells a slot's new power before it confirms the monster that goes there.
    std::array<uint64_t, teamSize> slotPowers_{};
    /// Who stood in each slot at that refresh, and the power he had before it: a monster that the newcomer
    /// replaces leaves with his own power, not the newcomer's.
    std::array<std::pair<uint64_t, uint64_t>, teamSize> powersBeforeRefresh_{};
    bool powersRefreshed_ = false;
    uint64_t oldFightPower_ = 0;
    uint64_t specialFightPower_ = 0;
    LieutenantCellChoice pendingCell_;
    uint8_t isStart_ = 0;
    uint16_t freeTimes_ = 0;
    int curIndex_ = noIndex;
    uint64_t nowGer_ = 0;
    uint16_t lastServerID_ = 0;
    PendingRequest viewingOther_;
    StoreChanges changes_;
};
