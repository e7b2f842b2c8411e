/*
 * Turns the server's messages into the state that getters hand out. A war base info reply rebuilds
 * islands, players and roles from scratch; later pushes and replies merge their islands into what
 * it stored, so a change to an unknown island is dropped. Island changes all pass through
 * updateIsland, which keeps the fields that belong to the client. The reward boxes are rebuilt
 * whole by makeBoxes, from the info reply and again when the war ends.
 */
#include "Game/raids/data/Vey_DragonManager.h"

#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr int difficultyLevels[] = {45, 80, 110, 140, 170, 200};

/// The texts say how many boxes there are; the other lists may be shorter or longer.
std::vector<Vey_DragonReward> makeBoxes(const DragonBoxLists& lists, const std::vector<uint8_t>& canOpen) {
    std::vector<Vey_DragonReward> boxes;
    for (const std::string& text : lists.texts) {
        // The size before push_back is the index of the box being built. With three texts, costs
        // {10, 20} and flags {1}, the third box gets cost 0 and stays closed, as does the second.
        const int32_t* cost = elementAt(lists.costs, boxes.size());
        const uint8_t* flag = elementAt(canOpen, boxes.size());
        boxes.push_back(
            {.text = text, .rank = lists.rank, .cost = cost ? *cost : 0, .isOpen = flag && *flag});
    }
    return boxes;
}

}  // namespace

Vey_DragonManager::Vey_DragonManager() : BossRaidManager(dragonRaid, difficultyLevels) {
    listen(&Vey_DragonManager::sc_carlos_relic_info);
    listen(&Vey_DragonManager::sc_carlos_relic_buy);
    listen(&Vey_DragonManager::sc_carlos_relic_war_base_info);
    // The id is spelled out because the reply is a bare Vey_Carlos_Player, a record that the Karos
    // raid receives under an id of its own.
    listen(dragonRaid.self.reply, &Vey_DragonManager::sc_carlos_relic_self);
    listen(&Vey_DragonManager::sc_carlos_relic_war_update);
    listen(&Vey_DragonManager::sc_carlos_relic_update);
    listen(&Vey_DragonManager::sc_carlos_relic_attack);
    listen(&Vey_DragonManager::sc_carlos_relic_active);
    listen(&Vey_DragonManager::sc_carlos_relic_war_end);
}

// Tables

const Vey_DragonAirCraftTemplete* Vey_DragonManager::getAirCraftTempleteByID(int id) const {
    // The Karos manager holds the one aircraft table for both raids.
    return Vey_KarosManager::getInstance()->getAirCraftTempleteByID(id);
}

const Vey_DragonIslandTemplete* Vey_DragonManager::getDragonIslandTempleteByNatureType(int nature) const {
    // The cast keeps the low 8 bits, so 259 finds the look of nature 3.
    return valueAt(tables_.islands, static_cast<int8_t>(nature));
}

const std::string* Vey_DragonManager::getNatualImageByType(int nature) const {
    const Vey_DragonIslandTemplete* look = getDragonIslandTempleteByNatureType(nature);
    // Points into the table instead of copying; null when the table lacks the nature.
    return look ? &look->enchantpic : nullptr;
}

// Battles and rewards

void Vey_DragonManager::sc_carlos_relic_info(const CarlosRelicInfoReply& reply) {
    battleTimes_ = reply.battleTimes;
    storeNextPurchase(reply.buyNeedGold, reply.buyLeft);
    status_ = reply.status;
    setPlaneLevel(reply.planeLevel);
    boxes_ = makeBoxes(reply.boxes, reply.canOpen);
}

void Vey_DragonManager::sc_carlos_relic_buy(const CarlosRelicBuyResult& reply) {
    // The new price and count are stored whatever the result, and are in place when finishPurchase
    // runs.
    storeNextPurchase(reply.buyNeedGold, reply.buyLeft);
    finishPurchase(reply.result);
}

/// This raid counts no purchases, and is told only the price of the next.
void Vey_DragonManager::storeNextPurchase(int32_t price, int32_t left) {
    // Replaces the list, so it holds exactly one price and none from earlier replies.
    prices_ = {price};
    purchasesLeft_ = left;
}

bool Vey_DragonManager::isShowReward() const {
    return std::ranges::any_of(boxes_, &Vey_DragonReward::isOpen);
}

// The war

Vey_Dragon_island* Vey_DragonManager::getDragonIslandBy(int32_t islandID) {
    return valueAt(islands_, static_cast<int8_t>(islandID));
}

// The big boss can be tapped in one state only, while any other island can be tapped in every
// state but one.
bool Vey_DragonManager::getCanClick(int32_t islandID) {
    const Vey_Dragon_island* island = getDragonIslandBy(islandID);
    // An unknown island is not refused; only a known state can block the tap.
    if (!island) return true;
    if (island->targID == Vey_Dragon_island::bigBossID)
        return island->islandState == DragonIslandState::bigBossOpen;
    return island->islandState != DragonIslandState::activated;
}

Vey_Carlos_Player* Vey_DragonManager::getPlayerBy(int32_t roleID, int32_t serverID) {
    return roster_.find(raidPlayerKey(roleID, serverID));
}

const Vey_Dragon_Role* Vey_DragonManager::getDragonRoleBy(int32_t roleID, int32_t serverID) const {
    return valueAt(roles_, raidPlayerKey(roleID, serverID));
}

void Vey_DragonManager::cs_carlos_relic_active(int32_t islandID) {
    // The wish ends when the request goes out, not when the reply comes, so a refused activation
    // leaves it cleared.
    wantsToActivate_ = false;
    sendAndWait(CarlosRelicActive{{islandID}});
}

// Only the at-war result enters the war, but the data below is replaced on every result, so an
// empty list empties the matching container.
void Vey_DragonManager::sc_carlos_relic_war_base_info(const CarlosRelicWarBaseInfoReply& reply) {
    if (reply.result == raidAtWar) enterWar();
    answerSignUp(reply.result == raidAtWar);
    endTime_ = reply.endTime;
    islands_.clear();
    for (Vey_Dragon_island island : reply.islands) {
        // Both states start equal, so a fresh snapshot shows no change of state; updateIsland
        // moves the old state here later.
        island.islandLastState = island.islandState;
        // Keyed by the low 8 bits, as in getDragonIslandBy. If two ids share them, the first
        // island stays.
        islands_.try_emplace(static_cast<int8_t>(island.targID), island);
    }
    roster_.replace(reply.players);
    roles_ = byPlayerKey(reply.roles);
    bigBossEndTimeLong_ = reply.bigBossEndTimeLong;
    bonus_ = reply.bonus;
}

void Vey_DragonManager::sc_carlos_relic_self(const Vey_Carlos_Player& self) {
    // The record is stored first, so afterSelf already finds it in the roster.
    roster_.setSelf(self);
    afterSelf();
}

void Vey_DragonManager::sc_carlos_relic_war_update(const CarlosRelicWarUpdate& push) {
    warUpdatePlayers_ = roster_.update(push.players);
    bonus_ = push.bonus;
}

void Vey_DragonManager::sc_carlos_relic_update(const CarlosRelicUpdate& push) {
    updatePlayers_ = roster_.update(push.players);
    // Without this the list would gather the islands of earlier pushes too.
    updateIslands_.clear();
    for (const Vey_Dragon_island& change : push.islands) {
        // Lists the stored id, not the one in the push: if island 5 is stored and the push names
        // 261, the list gets 5.
        if (const Vey_Dragon_island* island = updateIsland(change)) updateIslands_.push_back(island->targID);
    }
    bigBossEndTime_ = push.bigBossEndTime;
    bonus_ = push.bonus;
}

/// The fight is left to the window that asked for it.
void Vey_DragonManager::sc_carlos_relic_attack(const CarlosRelicAttackReply& reply) {
    setFightArray(reply.reward.convert2TemplateValueArray());
    if (!reply.fought()) return Zan_Message::showMessage("异常");
    updateIsland(reply.island);
    endWar_ = reply.endWar;
}

void Vey_DragonManager::sc_carlos_relic_active(const CarlosRelicActiveResult& reply) {
    // The island of a refused activation is ignored.
    if (reply.result == CarlosRelicActiveResult::activated) updateIsland(reply.island);
    Zan_Message::showResult(carlosRelicActiveTexts, reply.result);
}

void Vey_DragonManager::sc_carlos_relic_war_end(const CarlosRelicWarEnd& push) {
    endWar();
    clearTalk();
    // Every box that has a price can be opened.
    boxes_ = makeBoxes(push.boxes, std::vector<uint8_t>(push.boxes.costs.size(), 1));
    roles_ = byPlayerKey(push.roles);
}

// The roster's list of changed players is discarded here, so updatePlayers() still describes the
// last push.
Vey_Dragon_island* Vey_DragonManager::applyIslandDetail(const CarlosRelicIslandDetailReply& reply) {
    roster_.update(reply.players);
    Vey_Dragon_island* island = updateIsland(reply.island);
    // Set on the stored record after the merge, because updateIsland overwrites the whole record
    // and carries the old mark over.
    if (island) island->lastLook = true;
    return island;
}

// Takes a copy so that it can patch the client's fields in before overwriting the stored island.
// Answers null, and adds nothing, for an island that the base info did not bring.
Vey_Dragon_island* Vey_DragonManager::updateIsland(Vey_Dragon_island change) {
    Vey_Dragon_island* island = getDragonIslandBy(change.targID);
    if (!island) return nullptr;
    change.targID = island->targID;
    change.lastLook = island->lastLook;
    // Must be read before the assignment below, which destroys the old state.
    change.islandLastState = island->islandState;
    *island = change;
    return island;
}
