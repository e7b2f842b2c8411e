/*
 * Keeps what the server has told about a union war and answers questions from it. The constructor
 * ties replies and pushes to handlers, the cs_ methods send requests, and the answers arrive later
 * in the sc_ handlers. Both sides come in one reply; star pushes and spendOwnAttack then change
 * them in place until the next such reply. After a refusal the last sides stay readable, but
 * sidesAreCurrent_ stops the player from being found as a fighter. The fighter being looked at is
 * held by role id and looked up afresh, since a reply may replace the sides.
 */
#include "Game/union/data/Zan_UnionWarDataManager.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/startBattle.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/Markup.h"
#include "Game/ui/data/ServerZone.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/data/showUnionRefusal.h"

namespace {

// Keys into reportFormats_, named from the side that the line speaks for: an attacker's line uses
// 1001 or 1002, a defender's 1003 or 1004.
enum ReportFormat : uint16_t { attackWon = 1001, attackLost = 1002, defenceHeld = 1003, defenceLost = 1004 };

constexpr auto historyWaitSeconds = static_cast<uint32_t>(Zan_Message::usualWaitSeconds);

}  // namespace

Zan_UnionWarDataManager::Zan_UnionWarDataManager() {
    listen(&Zan_UnionWarDataManager::sc_family_fight_info);
    listen(&Zan_UnionWarDataManager::sc_family_fight_sign);
    listen(&Zan_UnionWarDataManager::sc_familyfight_get_fighter);
    listen(&Zan_UnionWarDataManager::sc_familyfight_select_fighter);
    listen(&Zan_UnionWarDataManager::sc_family_fighter_info);
    listen(&Zan_UnionWarDataManager::sc_family_fight_attack);
    listen(&Zan_UnionWarDataManager::sc_familyfight_update_star_info);
    listen(&Zan_UnionWarDataManager::sc_family_fight_result);
    listen(&Zan_UnionWarDataManager::sc_family_fight_replay);
    // The push changes the sign-up flag alone; the calendar and the rest of info_ stay as the last
    // reply left them.
    listen<FamilyFightSignUpdate>([this](const auto& push) { info_.isSign = push.value == 1; });
    // Only the arrival counts here: it ends the waiting period that getNowCheckFighter measures.
    listen<FamilyfightGetFighterHistoryReply>([this](const auto&) { look_.askedAt.reset(); });
}

// The calendar and the sign-up.

std::string Zan_UnionWarDataManager::countdownText(uint32_t until) {
    // Widened to signed 64 bits before subtracting, so that a time already past gives a negative
    // number, which becomes 0, and not a huge unsigned one. With 3725 seconds left the text gets
    // 1, 2 and 5.
    const int64_t left = std::max<int64_t>(int64_t{until} - serverTime(), 0);
    return format(getText("20000149"), left / secondsPerHour, left % secondsPerHour / secondsPerMinute,
                  left % secondsPerMinute);
}

void Zan_UnionWarDataManager::sc_family_fight_info(const FamilyFightInfoReply& reply) {
    if (!reply.succeeded()) return Zan_Message::showResult(familyFightInfoFailures, reply.result);
    info_ = reply.value;
    Zan_UnionManager::getInstance()->setFamilyScore(static_cast<int32_t>(info_.scoreCount));
}

int Zan_UnionWarDataManager::isInFighterVec(uint32_t roleID) const {
    const auto found = std::ranges::find(chosen_, roleID);
    return found == chosen_.end() ? -1 : static_cast<int>(found - chosen_.begin());
}

void Zan_UnionWarDataManager::PushFigherToVec(uint32_t roleID) {
    // A fighter who was already chosen is taken out and nothing is added. The test for 0 also
    // protects pop_back below, which must not run on an empty list. With three needed and 1, 2, 3
    // chosen, pushing 4 gives 1, 2, 4, and pushing 2 then leaves 1, 4.
    if (std::erase(chosen_, roleID) > 0 || info_.signNeedNum == 0) return;
    if (chosen_.size() >= info_.signNeedNum) chosen_.pop_back();
    chosen_.push_back(roleID);
}

void Zan_UnionWarDataManager::sc_family_fight_sign(const FamilyFightSignResult& reply) {
    if (reply.result == 1) {
        info_.isSign = true;
    } else {
        // The sign-up sent chosen_ as it stood. After any result but 1 the choice starts again
        // from nothing.
        chosen_.clear();
    }
}

void Zan_UnionWarDataManager::sc_familyfight_select_fighter(const FamilyfightSelectFighterResult& reply) {
    Zan_Message::showResult(familyfightSelectFighterTexts, reply.result);
}

// The battle.

void Zan_UnionWarDataManager::sc_family_fighter_info(const FamilyFighterInfoReply& reply) {
    // Set before the early return, so that a refusal marks the sides as outdated without erasing
    // them.
    sidesAreCurrent_ = reply.succeeded();
    if (!reply.succeeded()) return Zan_Message::showResult(familyFighterInfoFailures, reply.result);
    own_ = Zan_FightUnionData::join(reply.value.ownBlocks);
    own_->serverId = Zan_UnionManager::ownServerID();
    enemy_ = Zan_FightUnionData::join(reply.value.enemyBlocks);
}

// Does not ask whether the sides are current, so the last known fighters can still be looked up
// after a refusal. A side that has not arrived gives null, as an unknown role id does.
const Zan_UnionFighter* Zan_UnionWarDataManager::findFighter(uint32_t roleID, bool isOur) const {
    const auto& side = isOur ? own_ : enemy_;
    return side ? findBy(side->fighters, &Zan_UnionFighter::roleId, roleID) : nullptr;
}

const Zan_UnionFighter* Zan_UnionWarDataManager::getIFighter() const {
    return sidesAreCurrent_ ? findFighter(Zan_RoleData::getInstance()->getUID(), true) : nullptr;
}

// Lowers the local count without waiting for new sides, and never below 0. The next successful
// sc_family_fighter_info overwrites it with the server's count.
void Zan_UnionWarDataManager::spendOwnAttack() {
    if (!sidesAreCurrent_ || !own_) return;
    auto* fighter = findBy(own_->fighters, &Zan_UnionFighter::roleId, Zan_RoleData::getInstance()->getUID());
    if (fighter && fighter->attackTimes > 0) --fighter->attackTimes;
}

void Zan_UnionWarDataManager::setNowCheckFighter(uint32_t roleID, bool isOur) {
    const Zan_UnionFighter* fighter = findFighter(roleID, isOur);
    if (!fighter) return clearNowCheckFighter();
    // Replaces the whole look, which also clears askedAt. Call this before
    // cs_familyfighte_get_fighter_history, or the start of the wait is lost. The name is kept as a
    // copy and outlives the fighter's entry.
    look_ = {roleID, isOur, fighter->roleName};
}

const Zan_UnionFighter* Zan_UnionWarDataManager::getNowCheckFighter() const {
    // With no request pending askedAt is empty and the look cannot expire. Otherwise it counts as
    // given up once historyWaitSeconds have passed without a reply.
    const bool givenUp = look_.askedAt && serverTime() >= *look_.askedAt + historyWaitSeconds;
    return look_.roleID && !givenUp ? findFighter(*look_.roleID, look_.isOur) : nullptr;
}

void Zan_UnionWarDataManager::cs_familyfighte_get_fighter_history(uint32_t roleID) {
    look_.askedAt = serverTime();
    send(FamilyfightGetFighterHistory{roleID});
}

void Zan_UnionWarDataManager::cs_family_fight_attack(uint32_t serverID, uint32_t familyID,
                                                     uint32_t defenderID) {
    send(FamilyFightAttack{serverID, familyID, defenderID});
}

void Zan_UnionWarDataManager::sc_family_fight_attack(const FamilyFightAttackResult& reply) {
    if (!reply.succeeded()) return showUnionRefusal(FamilyTextBase::warAttack, reply.result);
    Zan_Message::removeALLMessage();  // The window that attacked plays the fight.
}

void Zan_UnionWarDataManager::sc_familyfight_update_star_info(const FamilyfightUpdateStarInfo& push) {
    // Both sides are offered the push, and one that has not arrived yet is skipped.
    for (auto* side : {&own_, &enemy_}) {
        if (*side) (*side)->moveStars(push.attackerID, push.defenderID, push.stars);
    }
}

// Looking back.

void Zan_UnionWarDataManager::sc_family_fight_result(const FamilyFightResultReply& reply) {
    if (!reply.succeeded()) {
        return showUnionRefusal(FamilyTextBase::warResult, reply.result, familyFightResultFailures);
    }
    // An empty list is a success without an outcome: the earlier one stays, and back() below needs
    // at least one entry.
    if (reply.value.empty()) return;
    outcome_ = reply.value.back();
    Zan_UnionManager::getInstance()->setWorldRank(static_cast<int32_t>(outcome_.now_Rank));
    Zan_UnionManager::getInstance()->setFamilyScore(static_cast<int32_t>(info_.scoreCount));
}

std::string Zan_UnionWarDataManager::reportLine(const Zan_UnionFighteRecord& record, bool asAttacker) const {
    const ReportFormat attack = record.attackerWon() ? attackWon : attackLost;
    const ReportFormat defence = record.attackerWon() ? defenceLost : defenceHeld;
    // The same fight reads differently from each side: if the attacker won, the attacker's line
    // uses 1001 and the defender's 1004.
    const std::string* pattern = getLogFormatByTid(asAttacker ? attack : defence);
    if (!pattern) return {};
    const std::string subject = escapeMarkup(asAttacker ? record.attackerName : record.defenderName);
    const std::string other = escapeMarkup(asAttacker ? record.defenderName : record.attackerName);
    // Braces become angles in the template only, before the names go in, and the names are escaped
    // above, so a player's name cannot act as markup.
    return format(bracesToAngles(*pattern), subject, other, subject, std::to_string(record.winStar));
}

void Zan_UnionWarDataManager::setReplayNames(std::string attacker, std::string defender) {
    replayAttacker_ = std::move(attacker);
    replayDefender_ = std::move(defender);
}

void Zan_UnionWarDataManager::cs_family_fight_replay(uint64_t recordUID) {
    Zan_Message::showWait();
    // Remembered before the reply comes, because the replay scene reads it through getNowReplayID.
    nowReplayID_ = recordUID;
    send(FamilyFightReplay{recordUID});
}

void Zan_UnionWarDataManager::sc_family_fight_replay(const FamilyFightReplayReply& reply) {
    Zan_Message::removeALLMessage();
    // The scene's replay button asks for `getNowReplayID`, not for the id that it is given.
    startBattle(FightKind::replay, {.fight = reply.value,
                                    .names = BattleSetup::Names{replayDefender_, replayAttacker_},
                                    .replayID = 1,
                                    .replayType = ReplayType::unionWar,
                                    .slideIn = true});
}
