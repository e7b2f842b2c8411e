/*
 * Stores the Karos war from the server's messages and handles the player's aircraft. The base info
 * replaces mines and roster; later pushes and the mine detail merge into them, with mines going
 * through updateMine. Aircraft upgrades are looked up in the table here and passed on to the
 * Dragon manager, which in turn uses this manager's table.
 */
#include "Game/raids/data/Vey_KarosManager.h"

#include "Common/xml/Table.h"
#include "Game/raids/data/AircraftRules.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/ui/Zan_Message.h"

Vey_KarosManager::Vey_KarosManager() : CampRaidManager(karosRaid, ReplayType::karos) {
    listen(&Vey_KarosManager::sc_carlos_buy);
    listen(&Vey_KarosManager::sc_carlos_war_base_info);
    listen(karosRaid.self.reply, &Vey_KarosManager::sc_carlos_self);
    listen<CarlosWarUpdate>([this](const auto& push) { warUpdatePlayers_ = roster_.update(push.players); });
    listen(&Vey_KarosManager::sc_carlos_update);
    listen(&Vey_KarosManager::sc_carlos_season_info);
    listen(&Vey_KarosManager::sc_carlos_plane_change_plane);
    listen(&Vey_KarosManager::sc_carlos_plane_uplevel);
    listen<CarlosSpecialPlane>([this](const auto& push) { specialPlane_ = push; });
}

const Vey_KarosAirCraftTemplete* Vey_KarosManager::getAirCraftTempleteByID(int id) const {
    // The table is keyed by 16 bits, so -1 is looked up as 65535.
    return valueAt(tables_.aircraft, static_cast<uint16_t>(id));
}

void Vey_KarosManager::afterSign(const RaidSignResult& reply) {
    // The count is optional in the reply; without it the known count stays.
    if (reply.battleTimes) battleTimes_ = static_cast<int16_t>(*reply.battleTimes);
}

void Vey_KarosManager::sc_carlos_buy(const CarlosBuyResult& reply) {
    storePurchases(reply.purchases);
    finishPurchase(reply.result);
}

void Vey_KarosManager::sc_carlos_season_info(const CarlosSeasonInfoReply& reply) {
    // The loading scene asks too, and keeps its box.
    if (canShowRaidWindows()) Zan_Message::removeALLMessage();
    // Any other result leaves the former end time in place.
    if (reply.result == CarlosSeasonInfoReply::running) seasonEndTime_ = reply.endTime;
}

// The war

Vey_Carlos_Player* Vey_KarosManager::getPlayerBy(int32_t roleID, int32_t serverID) {
    return roster_.find(raidPlayerKey(roleID, serverID));
}

// As in the Dragon raid, only the at-war result enters the war, while the data is replaced on
// every result.
void Vey_KarosManager::sc_carlos_war_base_info(const CarlosWarBaseInfoReply& reply) {
    if (reply.result == raidAtWar) enterWar();
    answerSignUp(reply.result == raidAtWar);
    endTime_ = reply.endTime;
    attackersBase_ = reply.attackersBase;
    defendersBase_ = reply.defendersBase;
    mines_ = indexBy(&Vey_Carlos_Mine::targID, reply.mines);
    roster_.replace(reply.players);
}

void Vey_KarosManager::sc_carlos_self(const Vey_Carlos_Player& self) {
    roster_.setSelf(self);
    afterSelf();
}

void Vey_KarosManager::sc_carlos_update(const CarlosUpdate& push) {
    updatePlayers_ = roster_.update(push.players);
    updateMines_.clear();
    for (const Vey_Carlos_Mine& change : push.mines) {
        // Only mines that were found and changed are listed; unknown ones are skipped.
        if (updateMine(change)) updateMines_.push_back(change.targID);
    }
}

Vey_Carlos_Mine* Vey_KarosManager::applyMineDetail(const CarlosMineDetailReply& reply) {
    // Both camps go into the one roster, and updatePlayers() is left alone.
    roster_.update(reply.attackers);
    roster_.update(reply.defenders);
    Vey_Carlos_Mine* mine = updateMine(reply.mine);
    if (mine) mine->lastLook = true;
    return mine;
}

// The server's record would wipe the client's lastLook, so the old mark is copied into the change
// before it overwrites the mine.
Vey_Carlos_Mine* Vey_KarosManager::updateMine(Vey_Carlos_Mine change) {
    Vey_Carlos_Mine* mine = getMineBy(change.targID);
    if (!mine) return nullptr;
    change.lastLook = mine->lastLook;
    *mine = change;
    return mine;
}

// The player's aircraft

void Vey_KarosManager::cs_carlos_plane_select(int aircraftID) {
    // The message carries a single byte, so the id must lie between 0 and 255.
    send(CarlosPlaneSelect{{static_cast<uint8_t>(aircraftID)}});
}

void Vey_KarosManager::cs_carlos_plane_change_plane(uint64_t itemUID) {
    sendAndWait(CarlosPlaneChangePlane{{itemUID}}, 20);
}

void Vey_KarosManager::sc_carlos_plane_change_plane(const CarlosPlaneChangePlaneResult& reply) {
    Zan_Message::removeALLMessage();
    Zan_Message::showResult(changePlaneFailures, reply.result);
}

bool Vey_KarosManager::isSpecialPlaneOn() const {
    // A special aircraft counts as on exactly when another may not be switched on, judged by
    // server time and not the device clock.
    return !canSwitchOnSpecial(specialPlane_.validUntil, serverTime());
}

void Vey_KarosManager::sc_carlos_plane_uplevel(const CarlosPlaneUplevelResult& reply) {
    if (reply.result != 0) return;
    const Vey_KarosAirCraftTemplete* current = getAirCraftTempleteByID(getPlaneLevel());
    // At the top of the table nextID leads to no entry, and the level stays. From level 4 with
    // nextID 5, both managers move to 5 only if 5 exists.
    if (!current || !getAirCraftTempleteByID(current->nextID)) return;
    setPlaneLevel(current->nextID);
    // The Dragon manager keeps a level of its own, which would otherwise lag until its next info
    // reply.
    Vey_DragonManager::getInstance()->setPlaneLevel(current->nextID);
}

void Vey_KarosManager::activateSpecialPlane(uint64_t itemUID) {
    // Checked before sending, so no request goes out for the item while a special aircraft is on.
    if (isSpecialPlaneOn()) return Zan_Message::showMessage(oneSpecialPlaneOnly);
    cs_carlos_plane_change_plane(itemUID);
}

void Vey_KarosManager::choosePlane(int aircraftID) {
    const std::optional<int> pick =
        aircraftPickToSend(aircraftID, getPlaneLevel(), specialPlane_.flyType, specialPlane_.displayType);
    // Tests whether there is a pick, not its value, so an id of 0 would still be sent.
    if (pick) cs_carlos_plane_select(*pick);
}
