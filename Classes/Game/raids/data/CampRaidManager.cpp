/*
 * Sends the requests of the two camp raids and handles their replies, using the message numbers of
 * the RaidDescription given to the constructor. A replay takes two steps: requestReplay notes the
 * ID, and sc_replay starts the battle with that ID and the names set last.
 */
#include "Game/raids/data/CampRaidManager.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/ui/Zan_Message.h"

CampRaidManager::CampRaidManager(const RaidDescription& raid, ReplayType replayType)
    : RaidManager(raid), replayType_(replayType) {
    listen(raid.info.reply, &CampRaidManager::sc_info);
    listen(raid.reborn.reply, &CampRaidManager::sc_reborn);
    listen(raid.replay.reply, &CampRaidManager::sc_replay);
    onArrival({raid.warEndPush}, [this] { endWar(); });
}

void CampRaidManager::attack(int32_t roleID, int32_t serverID, int8_t pointID) {
    ask(description().attack, RaidAttackPlayer{{roleID, serverID}, pointID});
}

void CampRaidManager::requestReplay(uint64_t replayID) {
    // Kept here because sc_replay takes the ID for the battle from this field, not from the reply;
    // a second request before the first reply overwrites it.
    lastReplay_ = replayID;
    ask(description().replay, RaidValue{replayID});
}

void CampRaidManager::setReplayNames(std::string attacker, std::string defender) {
    // The attacker is shown on the player's own side and the defender as the opponent, whoever the
    // player is.
    replayNames_ = {.opponent = std::move(defender), .own = std::move(attacker)};
}

void CampRaidManager::sc_info(const CampRaidInfoReply& reply) {
    battleTimes_ = reply.battleTimes;
    storePurchases(reply.purchases);
    setPlaneLevel(reply.planeLevel);
    prices_ = reply.prices;
    winGas_ = reply.winGas;
}

void CampRaidManager::sc_reborn(const RaidResult& reply) {
    constexpr uint8_t reborn = 1;
    Zan_Message::removeALLMessage();
    // Any result but 1 shows a message and leaves the aircraft as it was.
    if (reply.result != reborn) return Zan_Message::showMessage(getText("20000417"));
    reviveSelf();
}

void CampRaidManager::sc_replay(const CampRaidReplayReply& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == CampRaidReplayReply::gone) return Zan_Message::showMessage(getText("30000041"));
    // A reply that arrives when the main scene is no longer up is dropped, and no battle starts.
    if (!canShowRaidWindows()) return;
    startBattle(FightKind::replay, {.fight = reply.fight,
                                    .names = replayNames_,
                                    .replayID = lastReplay_,
                                    .replayType = replayType_,
                                    .slideIn = true});
}
