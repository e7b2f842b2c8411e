/*
 * Holds the last full state the server sent and patches it in place as smaller replies arrive. A
 * compose reply touches just the stones it names, and a pushed update just the attack count and
 * its refill time. Results of a purchase or of protection lead back to a request for the full
 * state, which replaces everything but the targets.
 */
#include "Game/pvp/data/Vey_StoneWarData.h"

#include "Common/Lookup.h"

Vey_StoneWarData::Vey_StoneWarData() {
    listen(&Vey_StoneWarData::sc_stone_info);
    listen(&Vey_StoneWarData::sc_plunder_compose);
    listen(&Vey_StoneWarData::sc_plunder_get_target);
    listen(&Vey_StoneWarData::sc_use_protect);
    listen(&Vey_StoneWarData::sc_buy_attacktime);
    listen(&Vey_StoneWarData::sc_attacktime_update);
}

const StoneChips* Vey_StoneWarData::queryChipsByID(uint32_t stoneID) const {
    return findBy(info_.stones, &StoneChips::targetID, stoneID);
}

bool Vey_StoneWarData::replaceObjectByID(uint32_t stoneID, const StoneChips& chips) {
    const auto entry = std::ranges::find(info_.stones, stoneID, &StoneChips::targetID);
    if (entry == info_.stones.end()) return false;
    if (chips.isEmpty()) {
        info_.stones.erase(entry);
    } else {
        *entry = chips;
    }
    return true;
}

void Vey_StoneWarData::sc_plunder_compose(const PlunderComposeResult& reply) {
    // A stone that is not in the list yet is passed over, so this reply can change or remove
    // entries but not add one.
    for (const StoneChips& chips : reply.stones) replaceObjectByID(chips.targetID, chips);
}

// These two replies carry no counts, so the state is fetched anew.

void Vey_StoneWarData::sc_use_protect(const PlunderUseProtectResult& reply) {
    if (reply.result == 1) cs_stone_info();
}

void Vey_StoneWarData::sc_buy_attacktime(const PlunderBuyAttackTimeResult& reply) {
    if (reply.result == reply.bought) cs_stone_info();
}

void Vey_StoneWarData::sc_attacktime_update(const PlunderAttackTimesUpdate& push) {
    info_.restAttackTimes = push.restAttackTimes;
    info_.nextRestTime = push.nextRestTime;
}
