// The line-up's store stands with the monsters, for it writes the monsters' records and the bag's owners on
// its replies; its declaration stays with the player's data (player/data/Zan_TeamData.h), which the items and
// the player's windows read. Its queries and slots are beside it (TeamQueries.cpp, TeamSlots.cpp).
#include "Game/player/data/Zan_TeamData.h"

#include <unordered_set>

#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/FeatureHooks.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr float otherTeamWaitSeconds = 10;
constexpr float teamDetailWaitSeconds = 30;
constexpr uint8_t lastLieutenantItemPosition = 3;

// The wait box goes first, so that the comparison doesn't open beneath it.
void openTeamCompare(const Zan_DataTeamCompare& team, bool team3v3) {
    Zan_Message::removeALLMessage();
    playerData::showOtherTeam(team, team3v3);
}

Zan_GerManager& monsters() {
    return *Zan_GerManager::getInstance();
}

ItemManager& bag() {
    return *ItemManager::getInstance();
}

/// Ends the wait for a reply, and tells the player of a failure.
bool succeeded(uint8_t result, ResultTexts failures) {
    Zan_Message::removeALLMessage();
    if (result != teamSuccess) Zan_Message::showResult(failures, result);
    return result == teamSuccess;
}

// Logs the code, then leaves the rest to succeeded, which closes the wait box whatever the result.
bool placed(uint8_t result, ResultTexts failures) {
    if (result != teamSuccess) logInfo("SC_GER_STANDUP errorcode:{}", result);
    return succeeded(result, failures);
}

// Only logs a failure: it shows the player nothing and closes no box. A caller that needs the box
// closed does so itself, as sc_ger_lieu_move_pos does.
bool swapped(uint8_t result) {
    if (result != teamSuccess) logInfo("SC_GER_MOVE_POS errorcode:{}", result);
    return result == teamSuccess;
}

// True for a failure code without an entry in the table. The callers log such a number, since the
// table has no text of its own for it.
bool isUnexplained(uint8_t result, ResultTexts failures) {
    return result != teamSuccess && !findBy(failures, &ResultText::code, result);
}

void setGerPos(uint64_t gerID, uint8_t position) {
    if (GerData* ger = monsters().editGerData(gerID)) ger->pos = position;
}

/// The slot's monster, if it has one, goes back to the collection. The items stay.
void dismiss(TeamSlot& slot) {
    // The slot is emptied before the manager is called, so the line-up no longer holds the monster
    // while its record is brought up to date.
    const uint64_t gerID = std::exchange(slot.gerID, 0);
    if (gerID == 0) return;
    monsters().stripGer(gerID);
    monsters().updateGerData(gerID);
}

/// The monster takes over the slot and its items.
void seat(TeamSlot& slot, uint64_t gerID) {
    // A monster that is seated again where it stands is not stripped. For another one, dismiss
    // leaves the item uids in the slot, and the loop below then writes the new owner on each of
    // them.
    if (slot.gerID != gerID) dismiss(slot);
    slot.gerID = gerID;
    for (uint8_t position = 0; position < itemPositionCount; ++position) {
        if (const uint64_t itemUID = slot.itemUIDs[position]) bag().setOwner(itemUID, gerID, position);
    }
    monsters().updateGerData(gerID);
}

// Position 0 is refused. setEntry relies on this test before it uses the position as an index into
// itemUIDs.
bool isTeamItemPosition(uint8_t position) {
    return (position >= 1 && position <= ItemPosition::equipmentTypes.size()) ||
           contains(ItemPosition::runes, position) || position == ItemPosition::essenceRune;
}

bool isLieutenantItemPosition(uint8_t position) {
    return position >= 1 && position <= lastLieutenantItemPosition;
}

/// What a team slot takes only if the bag knows it as equipment.
bool isTreasurePosition(uint8_t position) {
    // Runs from the first treasure position up to, but not including, essenceRune, and leaves out
    // the runes that lie between.
    return position >= ItemPosition::treasures.front() && position < ItemPosition::essenceRune &&
           !contains(ItemPosition::runes, position);
}

/// For a long list to look its items up in, without a log line for each that the bag lacks.
std::unordered_set<uint64_t> uidsInBag() {
    std::unordered_set<uint64_t> uids;
    for (const ItemData* item : bag().getItems()) uids.insert(item->itemUID);
    return uids;
}

/// Null, and logged, without such a slot or item.
const ItemData* itemFor(const auto& slots, size_t index, uint64_t itemUID) {
    // The index is tested before the bag is asked, so a result that isn't null also vouches for
    // the index. setEntry depends on that when it writes to slots[index].
    const ItemData* item = index < slots.size() ? bag().getItemDataByUID(itemUID) : nullptr;
    if (!item) logInfo("equipUpByItemUID failed. gerPos:{} itemUID:{}", index, itemUID);
    return item;
}

/// Sets the entry of the item's position, if the slots have one.
bool setEntry(auto& slots, size_t index, const ItemData* item, bool (*hasEntry)(uint8_t), uint64_t itemUID) {
    // The item gives the position and itemUID the value to write there. They are separate because
    // taking an item off writes 0 at the position of an item that still exists.
    if (!item) return false;
    if (!hasEntry(item->itemPos)) {
        logInfo("item equip position unkown, itemPos:{} gerPos:{}", item->itemPos, index);
        return false;
    }
    slots[index].itemUIDs[item->itemPos] = itemUID;
    return true;
}

}  // namespace

Zan_TeamData::Zan_TeamData() {
    afterEachReply([this] { changes_.changed(); });
    // Copies only the LieutenantNeeds part from the tables; the monster, items and cells of each
    // place keep their initial values.
    for (size_t i = 0; i < lieutenantCount; ++i)
        lieutenants_[i].LieutenantNeeds::operator=(tables_.lieutenantNeeds[i]);

    listen(&Zan_TeamData::sc_ger_pos_list);
    listen(&Zan_TeamData::sc_ger_standup);
    listen(&Zan_TeamData::sc_ger_move_pos);
    listen(&Zan_TeamData::sc_ger_unload);
    listen(&Zan_TeamData::sc_ger_refresh_power);
    listen<SpecialFightPowerUpdate>([this](const auto& push) { specialFightPower_ = push.value; });

    listen(&Zan_TeamData::sc_ger_lieu_pos_list);
    listen(&Zan_TeamData::sc_ger_lieu_info_list);
    listen(&Zan_TeamData::sc_ger_lieu_tie_info);
    listen(&Zan_TeamData::sc_ger_lieu_standup);
    listen(&Zan_TeamData::sc_ger_lieu_dequeue);
    listen(&Zan_TeamData::sc_ger_lieu_untie);
    listen(&Zan_TeamData::sc_ger_lieu_move_pos);
    listen(&Zan_TeamData::sc_ger_lieu_lock_clo);
    listen(&Zan_TeamData::sc_ger_lieu_unlock_clo);
    listen(&Zan_TeamData::sc_ger_lieu_refresh_clo);
    listen<GerLieuRefreshFreeTimesReply>([this](const auto& reply) { freeTimes_ = reply.value; });

    // Another player's team opens only while the player waits for it.
    listen<GerViewOtherReply>([this](const auto& team) {
        if (viewingOther_.end()) openTeamCompare(team, false);
    });
    listen<TeamViewOtherReply>([this](const auto& team) {
        if (viewingOther_.end()) openTeamCompare(team, true);
    });
    // Nothing is stored from these two replies here: their arrival just closes the box that
    // cs_team_view_other_dtl opened.
    onArrival({gerViewOtherDtlReplyId, teamViewOtherDtlReplyId}, &Zan_Message::removeALLMessage);
}

// Equipment.

bool Zan_TeamData::equipUpByItemUID(size_t index, uint64_t itemUID) {
    const bool placed = wear(index, itemUID);
    if (placed) changes_.changed();
    return placed;
}

// Does the work of equipUpByItemUID without its change notice, so that sc_ger_pos_list can place a
// whole list without a notice for each item.
bool Zan_TeamData::wear(size_t index, uint64_t itemUID) {
    const ItemData* item = itemFor(team_, index, itemUID);
    if (item && isTreasurePosition(item->itemPos)) {
        // A record among the items is not enough for a treasure: the bag must also hold it as
        // equipment. After that, a position that the slot doesn't show still answers true, with no
        // entry written.
        if (!bag().getEquipByUID(itemUID)) {
            logInfo("no exist treasure. itemUID:{}", itemUID);
            return false;
        }
        // The server knows more treasure positions than a slot shows.
        if (!isTeamItemPosition(item->itemPos)) return true;
    }
    return setEntry(team_, index, item, isTeamItemPosition, itemUID);
}

bool Zan_TeamData::equipDownByItemUID(size_t index, uint64_t itemUID) {
    // The item is looked up only for its position. With itemPos 2, for example, itemUIDs[2] of
    // that slot becomes 0.
    const bool placed = setEntry(team_, index, itemFor(team_, index, itemUID), isTeamItemPosition, 0);
    if (placed) changes_.changed();
    return placed;
}

bool Zan_TeamData::equipUpLiByItemUID(size_t index, uint64_t itemUID) {
    // Lieutenants take positions 1 to 3 only, so the treasure check of wear isn't needed here.
    const bool placed = setEntry(lieutenants_, index, itemFor(lieutenants_, index, itemUID),
                                 isLieutenantItemPosition, itemUID);
    if (placed) changes_.changed();
    return placed;
}

bool Zan_TeamData::equipDownLiByItemUID(size_t index, uint64_t itemUID) {
    const bool placed =
        setEntry(lieutenants_, index, itemFor(lieutenants_, index, itemUID), isLieutenantItemPosition, 0);
    if (placed) changes_.changed();
    return placed;
}

// The team.

void Zan_TeamData::sc_ger_pos_list(const GerPosListReply& reply) {
    // The reply replaces the whole line-up. The monsters that stood in it get position 0 first,
    // while team_ still knows their ids; whoever stays gets a position again below.
    for (const TeamSlot& slot : team_) setGerPos(slot.gerID, 0);
    team_ = {};
    slotPowers_ = {};
    const std::unordered_set<uint64_t> owned = uidsInBag();
    size_t unknown = 0;
    for (const TeamPosition& entry : reply.positions) {
        // Positions count from 1 and indexes from 0, so position 1 fills team_[0]. An entry
        // without a slot is dropped before the subtraction.
        if (!slotAt(entry.position)) continue;
        const size_t index = entry.position - 1u;
        // An entry whose monster the manager lacks leaves gerID at 0, but its items are still
        // entered in the slot.
        if (GerData* ger = monsters().editGerData(entry.gerID)) {
            team_[index].gerID = entry.gerID;
            slotPowers_[index] = ger->fightPower;
            ger->pos = entry.position;
        }
        for (const uint64_t itemUID : entry.itemUIDs) {
            // The first item that the bag lacks is logged as any other; the rest are counted, since a list of
            // thousands would otherwise hold the game in the log.
            if (owned.contains(itemUID) || unknown++ == 0) wear(index, itemUID);
        }
    }
    // With three missing items, wear runs for the first and itemFor logs it, the other two only
    // raise the count, and this line reports 3. With a single one the line of itemFor is enough.
    if (unknown > 1) logInfo("the line-up wears {} items that the bag lacks", unknown);
    // Sorted once, after the last position is written, since the positions have changed throughout
    // the loop.
    monsters().sortGerDataArray();
}

void Zan_TeamData::sc_ger_standup(const GerStandupResult& reply) {
    if (placed(reply.result, gerStandupFailures)) gerUpByGerID(reply.position, reply.gerID);
}

// Seats a monster and settles the powers that a preceding sc_ger_refresh_power left behind. That
// push names slots and not monsters, so until the seat changes hands the new power is on the
// record of the one who leaves.
void Zan_TeamData::gerUpByGerID(uint8_t position, uint64_t gerID) {
    TeamSlot* slot = slotAt(position);
    GerData* ger = monsters().editGerData(gerID);
    if (!slot || !ger) return;
    ger->pos = position;
    // Say A stands in slot 2 with power 500 and B replaces it. A push of 800 for slot 2 saves {A,
    // 500} and writes 800 on A; here A gets its 500 back and B takes the 800 below. The comparison
    // with slot->gerID drops a saved pair whose monster no longer stands there, and a monster that
    // replaces itself keeps the new power.
    if (const auto [leaving, power] = powersBeforeRefresh_[position - 1u];
        powersRefreshed_ && leaving != 0 && leaving == slot->gerID && leaving != gerID) {
        if (GerData* former = monsters().editGerData(leaving)) former->fightPower = power;
    }
    // A push serves one arrival: clearing the flag keeps the next monster from taking a power that
    // was reckoned for an earlier change. A power of 0 means that none is known for the slot.
    if (const uint64_t power = slotPowers_[position - 1u]; power != 0 && powersRefreshed_) {
        ger->fightPower = power;
        powersRefreshed_ = false;
    }
    // Comes last, because seat overwrites slot->gerID, which the test above compares with the
    // saved monster.
    seat(*slot, gerID);
}

void Zan_TeamData::sc_ger_move_pos(const GerMovePosResult& reply) {
    if (swapped(reply.result)) exchangeGerPos(reply.from, reply.to);
}

void Zan_TeamData::exchangeGerPos(uint8_t a, uint8_t b) {
    TeamSlot* first = slotAt(a);
    TeamSlot* second = slotAt(b);
    if (!first || !second) return;
    // The item uids travel with their monster. The bag records the monster as the owner, so no
    // owner has to be rewritten.
    std::swap(*first, *second);
    // After the swap, first holds the monster that came from b, so it gets position a. With 1 and
    // 3, the monster from 3 now has position 1.
    setGerPos(first->gerID, a);
    setGerPos(second->gerID, b);
    monsters().sortGerDataArray();
}

void Zan_TeamData::sc_ger_unload(const GerUnloadResult& reply) {
    if (!succeeded(reply.result, gerUnloadFailures)) return;
    TeamSlot* slot = slotAt(reply.position);
    if (!slot || slot->gerID == 0) return;
    dismiss(*slot);
    slotPowers_[reply.position - 1u] = 0;
    // Unlike a change of monster, an unload also empties the equipment. The exchange clears the
    // slot's uids before the first item goes back, and the loop runs over the old values.
    for (const uint64_t itemUID : std::exchange(slot->itemUIDs, {})) {
        if (itemUID) bag().returnToBag(itemUID);
    }
}

// The powers follow whatever moved them, the player's own act or his union's technologies when a union takes
// him in: that act's own answer closes its wait box, and this one leaves the boxes be.
void Zan_TeamData::sc_ger_refresh_power(const GerRefreshPower& push) {
    // Taken before any record changes, so that it holds the total from before this push.
    oldFightPower_ = getFightPower();
    for (const auto& [position, power] : push.powers) {
        const TeamSlot* slot = slotAt(position);
        if (!slot) continue;
        // Cleared first, so that a slot without a known monster keeps no pair from an earlier
        // push.
        powersBeforeRefresh_[position - 1u] = {};
        if (GerData* ger = monsters().editGerData(slot->gerID)) {
            // The old power must be saved before the next line overwrites it; gerUpByGerID gives
            // it back if this monster is then replaced.
            powersBeforeRefresh_[position - 1u] = {slot->gerID, ger->fightPower};
            ger->fightPower = power;
        }
        // Kept for an empty slot too: the monster that arrives there next takes its power from
        // here.
        slotPowers_[position - 1u] = power;
    }
    powersRefreshed_ = true;
}

// The lieutenants.

void Zan_TeamData::sc_ger_lieu_pos_list(const GerLieuPosListReply& reply) {
    // Clears only what this list brings anew, and the ids in the cells. isUlock and the rest of
    // the cells stay, as they come with replies of their own.
    for (LieutenantData& lieutenant : lieutenants_) {
        lieutenant.gerID = 0;
        lieutenant.itemUIDs = {};
        lieutenant.cells.specialID = lieutenant.cells.atkID = lieutenant.cells.hpID = 0;
    }
    for (const TeamPosition& entry : reply.positions) {
        LieutenantData* lieutenant = lieutenantAt(entry.position);
        if (!lieutenant) continue;
        if (monsters().isGerExist(entry.gerID)) lieutenant->gerID = entry.gerID;
        for (const uint64_t itemUID : entry.itemUIDs) equipUpLiByItemUID(entry.position - 1u, itemUID);
    }
    // A reply without the flag leaves the former value.
    isStart_ = reply.isStart.value_or(isStart_);
    monsters().sortGerDataArray();
}

void Zan_TeamData::sc_ger_lieu_info_list(const GerLieuInfoListReply& reply) {
    for (const LieutenantCellRecord& record : reply.value) {
        if (LieutenantData* lieutenant = lieutenantAt(record.position)) lieutenant->cells = record.cells;
    }
}

void Zan_TeamData::sc_ger_lieu_tie_info(const GerLieuTieInfoReply& reply) {
    // Only opens places: one that the list doesn't name keeps its state.
    for (const uint8_t position : reply.value) {
        if (LieutenantData* lieutenant = lieutenantAt(position)) lieutenant->isUlock = true;
    }
}

void Zan_TeamData::sc_ger_lieu_standup(const GerLieuStandupResult& reply) {
    if (placed(reply.result, gerLieuStandupFailures)) gerUpLiByGerID(reply.position, reply.gerID);
}

void Zan_TeamData::gerUpLiByGerID(uint8_t position, uint64_t gerID) {
    LieutenantData* lieutenant = lieutenantAt(position);
    // The same seat as for the team, since a LieutenantData is also a TeamSlot. No position or
    // power is written on the monster here.
    if (lieutenant && monsters().isGerExist(gerID)) seat(*lieutenant, gerID);
}

void Zan_TeamData::sc_ger_lieu_dequeue(const GerLieuDequeueResult& reply) {
    if (placed(reply.result, gerLieuDequeueFailures)) gerDownLiByGerID(reply.position);
}

void Zan_TeamData::gerDownLiByGerID(uint8_t position) {
    LieutenantData* lieutenant = lieutenantAt(position);
    if (!lieutenant) return;
    dismiss(*lieutenant);
    // dismiss leaves the items in the slot, so their uids have to be cleared separately.
    lieutenant->itemUIDs = {};
}

void Zan_TeamData::sc_ger_lieu_untie(const GerLieuUntieResult& reply) {
    if (isUnexplained(reply.result, gerLieuUntieFailures)) logInfo("untie error {}", reply.result);
    if (!succeeded(reply.result, gerLieuUntieFailures)) return;
    // One success may open several places. Each takes its cells from the reply and starts without
    // a monster.
    for (const LieutenantCellRecord& record : reply.unlocked) {
        LieutenantData* lieutenant = lieutenantAt(record.position);
        if (!lieutenant) continue;
        lieutenant->cells = record.cells;
        lieutenant->isUlock = true;
        lieutenant->gerID = 0;
    }
}

void Zan_TeamData::cs_ger_lieu_move_pos(uint8_t from, uint8_t to) {
    // Position 0 is no place, so nothing is sent. No reply would then come to close the wait box,
    // so it is closed here.
    if (from == 0 || to == 0) return Zan_Message::removeALLMessage();
    send(GerLieuMovePos{from, to});
}

void Zan_TeamData::sc_ger_lieu_move_pos(const GerLieuMovePosResult& reply) {
    // Closed before the result is looked at, since swapped leaves the boxes alone and a refusal
    // must end the wait too.
    Zan_Message::removeALLMessage();
    if (swapped(reply.result)) exchangeLiGerPos(reply.from, reply.to);
}

void Zan_TeamData::exchangeLiGerPos(uint8_t a, uint8_t b) {
    // Only the monsters and their equipment move: the cells belong to the place.
    TeamSlot* first = lieutenantAt(a);
    TeamSlot* second = lieutenantAt(b);
    // The pointers' type limits the swap to the TeamSlot part. Swapping two LieutenantData would
    // also carry the cells, the needs and isUlock to the other place.
    if (first && second) std::swap(*first, *second);
}

void Zan_TeamData::cs_ger_lieu_lock_clo(uint8_t position, uint8_t cell) {
    // The handler takes only a result from the reply, so the cell is remembered here. Locking and
    // unlocking share this one memory, so a request should be answered before the next is made.
    pendingCell_ = {position, cell};
    send(GerLieuLockClo{pendingCell_});
}

void Zan_TeamData::sc_ger_lieu_lock_clo(const GerLieuLockCloResult& reply) {
    if (isUnexplained(reply.result, gerLieuLockFailures))
        logInfo("sc_ger_lieu_lock_clo errorcode {}", reply.result);
    if (succeeded(reply.result, gerLieuLockFailures)) setPendingLock(true);
}

void Zan_TeamData::cs_ger_lieu_unlock_clo(uint8_t position, uint8_t cell) {
    pendingCell_ = {position, cell};
    send(GerLieuUnlockClo{pendingCell_});
}

void Zan_TeamData::sc_ger_lieu_unlock_clo(const GerLieuUnlockCloResult& reply) {
    if (isUnexplained(reply.result, gerLieuUnlockFailures))
        logInfo("sc_ger_lieu_unlock_clo errorcode {}", reply.result);
    if (succeeded(reply.result, gerLieuUnlockFailures)) setPendingLock(false);
}

void Zan_TeamData::setPendingLock(bool locked) {
    LieutenantData* lieutenant = lieutenantAt(pendingCell_.position);
    // Does nothing when the remembered place or its cell doesn't exist. The flag is stored as 1 or
    // 0.
    if (uint8_t* lock = lieutenant ? lieutenant->cells.lock(pendingCell_.cell) : nullptr) *lock = locked;
}

void Zan_TeamData::sc_ger_lieu_refresh_clo(const GerLieuRefreshCloResult& reply) {
    if (isUnexplained(reply.result, gerLieuRefreshFailures))
        logInfo("SC_GER_LIEU_REFRESH_CLO erroe code unknow {}", reply.result);
    if (!succeeded(reply.result, gerLieuRefreshFailures)) return;
    if (LieutenantData* lieutenant = lieutenantAt(reply.refreshed.position))
        lieutenant->cells = reply.refreshed.cells;
    // Counted down here to keep the shown number current, and never below zero; a
    // GerLieuRefreshFreeTimesReply replaces it with the server's value.
    if (freeTimes_ > 0) --freeTimes_;
}

// Other players.

void Zan_TeamData::cs_ger_view_other(uint32_t roleID, uint16_t serverID) {
    // The wait starts before the request goes out, as the reply handlers drop a team for which no
    // wait is running. Both kinds of view share this one wait.
    viewingOther_.await(otherTeamWaitSeconds);
    lastServerID_ = serverID;
    send(GerViewOther{{roleID, serverID}});
}

void Zan_TeamData::cs_team_view_other(uint32_t roleID) {
    viewingOther_.await(otherTeamWaitSeconds);
    send(TeamViewOther{roleID});
}

void Zan_TeamData::cs_team_view_other_dtl(uint32_t roleID) {
    // Uses an ordinary wait box and not viewingOther_; the onArrival in the constructor closes it.
    Zan_Message::showWait(teamDetailWaitSeconds);
    send(TeamViewOtherDtl{roleID});
}
