/*
 * Holds the records of the Twins raid and lets the server's messages replace or amend them. The
 * info reply refreshes the counters, prices and rewards, while the war base info rebuilds the maps
 * of homes, bosses and players. Later updates only amend entries of those maps, so a change for an
 * unknown key is dropped. From the boss states it also works out since when the big bosses have
 * been invincible.
 */
#include "Game/raids/data/Vey_TwinsManager.h"

#include "Common/xml/Table.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr int difficultyLevels[] = {60, 120, 170, 210};
constexpr size_t maxPrices = 30;

}  // namespace

Vey_TwinsManager::Vey_TwinsManager() : BossRaidManager(twinsRaid, difficultyLevels) {
    listen(&Vey_TwinsManager::sc_twins_info);
    listen(twinsRaid.buy.reply, &Vey_TwinsManager::sc_buy);
    listen(&Vey_TwinsManager::sc_twins_war_base_info);
    listen(&Vey_TwinsManager::sc_twins_self);
    listen(&Vey_TwinsManager::sc_twins_update);
    listen(&Vey_TwinsManager::sc_twins_war_end);
}

// Battles and rewards

void Vey_TwinsManager::sc_twins_info(const TwinsInfoReply& reply) {
    battleTimes_ = reply.battleTimes;
    storePurchases(reply.purchases);
    prices_ = reply.prices;
    // Entries past the thirtieth are cut off; a shorter list stays as it came.
    if (prices_.size() > maxPrices) prices_.resize(maxPrices);
    boxRank_ = reply.boxRank;
    display_ = reply.display;
    boxes_ = reply.boxes;
    ranks_ = reply.ranks;
}

void Vey_TwinsManager::afterSign(const RaidSignResult& reply) {
    // The count is optional in the reply and is taken over only for the results listed as signed.
    if (reply.battleTimes && contains(twinsSignedResults, reply.result)) {
        battleTimes_ = static_cast<int16_t>(*reply.battleTimes);
    }
}

bool Vey_TwinsManager::isShowReward() const {
    return findBy(boxes_, &Vey_Twins_Box_info::status, Vey_Twins_Box_info::unopened) != nullptr;
}

// The war

Vey_Twins_Player* Vey_TwinsManager::getPlayerBy(int32_t roleID, int32_t serverID) {
    // The key holds a 16-bit server id, hence the narrowing. The result is null for a player who
    // is not in the war's map.
    return valueAt(players_, raidPlayerKey(roleID, static_cast<int16_t>(serverID)));
}

TwinsBossState Vey_TwinsManager::shownState(int8_t mineID) const {
    const TwinsBossState* state = valueAt(shownStates_, mineID);
    return state ? *state : TwinsBossState::none;
}

void Vey_TwinsManager::forgetShownStates() {
    shownStates_.clear();
    invincibleSince_ = 0;
}

void Vey_TwinsManager::sc_twins_war_base_info(const Partial<TwinsWarBaseInfoReply>& arrived) {
    SerBuffer bytes = arrived.bytes;
    if (bytes.remaining() == 0) return;
    // The present values go in first, so a field that the reading does not set keeps them. The
    // lists are not carried over.
    TwinsWarBaseInfoReply reply{.state = state_, .endTime = endTime_, .rebornPoint = rebornPoint_};
    readFields(bytes, reply);

    if (reply.result == raidAtWar) {
        // This has to be asked before enterWar(). A repeated reply during the same war keeps the
        // shown states, so the map does not replay changes it has drawn.
        if (!getIsInWar()) forgetShownStates();
        enterWar();
    } else {
        setIsInWar(false);
        setIsHasShow(false);
    }
    state_ = reply.state;
    endTime_ = reply.endTime;
    rebornPoint_ = reply.rebornPoint;
    // The maps are replaced as a whole, so pointers from getMineBy() or getPlayerBy() must not be
    // held across this reply.
    homes_ = indexBy(&Vey_Twins_Home::homeID, reply.homes);
    bosses_ = indexBy(&Vey_Twins_Mine::mineID, reply.bosses);
    players_ = byPlayerKey(reply.players);
    lastUpdate_ = {};
}

void Vey_TwinsManager::sc_twins_self(const TwinsSelfReply& reply) {
    selfKey_ = reply.self.key();
    specialID_ = reply.specialID;
    afterSelf();
}

void Vey_TwinsManager::sc_twins_update(const TwinsUpdate& push) {
    // Taken before the changes are applied, because the start time depends on the step from not
    // invincible to invincible.
    const bool wereInvincible = bigBossesInvincible();
    lastUpdate_ = push;
    for (const Vey_Twins_Player_S& change : push.players) {
        if (Vey_Twins_Player* player = valueAt(players_, change.key())) player->update(change);
    }
    for (const Vey_Twins_Mine_s& change : push.bosses) {
        if (Vey_Twins_Mine* boss = getMineBy(change.mineID)) boss->update(change);
    }
    // If one big boss is already invincible and the other follows, the time is set now. Further
    // updates with both invincible keep it, and the first one that frees either boss resets it to
    // 0.
    if (!bigBossesInvincible()) {
        invincibleSince_ = 0;
    } else if (!wereInvincible) {
        invincibleSince_ = serverTime();
    }
}

// A big boss missing from the map counts as not invincible.
bool Vey_TwinsManager::bigBossesInvincible() const {
    return std::ranges::all_of(Vey_Twins_Mine::bigBossIDs, [this](int8_t mineID) {
        const Vey_Twins_Mine* boss = valueAt(bosses_, mineID);
        return boss && boss->state == TwinsBossState::invincible;
    });
}

void Vey_TwinsManager::sc_twins_war_end(const TwinsWarEnd& push) {
    endWar();
    forgetShownStates();
    clearTalk();
    boxes_.clear();
    // Only a victory leaves a box, a single one with id 1; after any other result the list stays
    // empty.
    if (push.result == TwinsWarEnd::victory) boxes_.push_back({.id = 1, .level = push.boxLevel});
    ranks_ = push.ranks;
}
