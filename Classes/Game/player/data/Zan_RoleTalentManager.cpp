/*
 * Merges the server's talent progress into the locally loaded tree and answers whether a talent's
 * conditions are met. Replies name a level by its point id, which points_ resolves to the record
 * inside talents_, so a change through either is seen by both. The undo and cooldown replies are
 * instead applied to the talent in requestedID_, which the cs_ methods set before they send.
 */
#include "Game/player/data/Zan_RoleTalentManager.h"

#include "Common/Lookup.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr uint8_t success = 1;

/// A little in the past, so that it stays complete when the server's clock is next corrected.
void completeTopLevel(Zan_NatureTemplete& talent) {
    constexpr uint32_t margin = 10;
    if (Zan_NaturePointData* point = talent.getPointByPoint(talent.nowActive)) {
        point->cooldownTime = static_cast<int32_t>(serverTime() - margin);
    }
}

}  // namespace

bool Zan_NatureLockData::isUnlock() const {
    const Zan_NatureTemplete* needed = Zan_RoleTalentManager::getInstance()->getTempleteByNature(needID);
    if (!needed) return false;
    // The timer matters only at exactly the needed level. With needPoint 3, a talent at 4 passes
    // and one at 2 fails, while one at 3 must also have finished its study. A level without a
    // record counts as finished.
    if (needed->nowActive != needPoint) return needed->nowActive > needPoint;
    const Zan_NaturePointData* point = needed->getPointByPoint(needPoint);
    return !point || point->isStudiedAt(serverTime());
}

bool Zan_NatureTemplete::checkIsUnlock() const {
    // With no prerequisites all_of is true, so the spent points alone decide.
    return std::ranges::all_of(preNature, &Zan_NatureLockData::isUnlock) &&
           Zan_RoleTalentManager::getInstance()->getSpentPoint() >= unlockNeedTotalTalent;
}

Zan_RoleTalentManager::Zan_RoleTalentManager() {
    for (auto& [natureID, talent] : talents_) {
        // The addresses are those of the tree's own elements, so the loop must bind by reference.
        // Of two points with one pointID, the first stays.
        for (Zan_NaturePointData& point : talent.points) points_.try_emplace(point.pointID, &point);
    }
    listen(&Zan_RoleTalentManager::sc_talent_get_info);
    listen(&Zan_RoleTalentManager::sc_talnet_study);
    listen(&Zan_RoleTalentManager::sc_talnet_undo);
    listen(&Zan_RoleTalentManager::sc_talnet_cooldowun);
    // The study and undo handlers leave restPoint_ alone; it changes by this push and by the full
    // info reply.
    listen<TalentRestPointUpdate>([this](const auto& push) { restPoint_ = push.value; });
}

const Zan_NatureTemplete* Zan_RoleTalentManager::getTempleteByNature(int32_t natureID) const {
    const Zan_NatureTemplete* talent = valueAt(talents_, natureID);
    if (!talent) logInfo("not find id {} talent temp", natureID);
    return talent;
}

const Zan_NaturePointData* Zan_RoleTalentManager::getTempleteByPointID(int32_t pointID) const {
    return findPoint(pointID);
}

Zan_NaturePointData* Zan_RoleTalentManager::findPoint(int32_t pointID) const {
    const auto* point = valueAt(points_, pointID);
    if (!point) logInfo("not find talentpoint {}", pointID);
    return point ? *point : nullptr;
}

int Zan_RoleTalentManager::getMaxPoint() {
    return talentPointsAtLevel(Zan_RoleData::getInstance()->getLevel());
}

void Zan_RoleTalentManager::learn(const TalentProgress& progress) {
    Zan_NaturePointData* point = findPoint(progress.pointID);
    if (!point) return;
    point->cooldownTime = progress.cooldownTime;
    int32_t& level = talents_[point->natureID].nowActive;
    // Reports may come in any order and never lower the level: level 2 reported after 4 leaves 4.
    // Lowering is left to the undo reply.
    level = std::max<int32_t>(level, point->index);
}

void Zan_RoleTalentManager::sc_talent_get_info(const TalentGetInfoReply& reply) {
    for (const TalentProgress& progress : reply.points) learn(progress);
    restPoint_ = reply.restPoint;
    unlockLevel_ = reply.unlockLevel;
}

void Zan_RoleTalentManager::cs_talnet_study(int32_t natureID) {
    requestedID_ = natureID;
    send(TalentStudy{natureID});
}

void Zan_RoleTalentManager::sc_talnet_study(const TalentStudyResult& reply) {
    Zan_Message::removeALLMessage();
    // Stored before the result is checked, so a refused study still updates both.
    needGold_ = reply.needGold;
    canBuyTimes_ = reply.canBuyTimes;
    if (reply.result != success) return Zan_Message::showResult(talentStudyFailures, reply.result);
    learn(reply.point);
}

void Zan_RoleTalentManager::cs_talent_undo(int32_t natureID) {
    requestedID_ = natureID;
    send(TalentUndo{natureID});
}

void Zan_RoleTalentManager::sc_talnet_undo(const TalentUndoResult& reply) {
    Zan_NatureTemplete* talent = valueAt(talents_, requestedID_);
    if (reply.result != success || !talent) return;
    // Level 3 becomes 2 and 0 stays 0. The timer is then set on the new top level, so the order of
    // the two steps matters.
    talent->nowActive = std::max(talent->nowActive - 1, 0);
    completeTopLevel(*talent);
}

void Zan_RoleTalentManager::cs_talent_cooldown(int32_t natureID) {
    requestedID_ = natureID;
    send(TalentCooldown{natureID});
}

void Zan_RoleTalentManager::sc_talnet_cooldowun(const TalentCooldownResult& reply) {
    if (reply.result != success) return;
    if (Zan_NatureTemplete* talent = valueAt(talents_, requestedID_)) completeTopLevel(*talent);
    // The purchase is counted even if requestedID_ matches no talent.
    Zan_RoleData* role = Zan_RoleData::getInstance();
    role->setTalentstudyBuyTimes(static_cast<int16_t>(role->getTalentstudyBuyTimes() + 1));
}
