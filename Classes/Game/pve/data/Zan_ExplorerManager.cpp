/*
 * Keeps the player's adventure in step with the server's replies. The table owns the records, and
 * held_ and openShops_ only point into it, so letting an encounter go does not destroy its record.
 * sc_explore_list clears what was held and builds it anew, while sc_explore_one adds to it.
 * Dungeon lists are read on demand into dungeons_, and must be there before
 * sc_explore_dungeon_list can put scores and states into them.
 */
#include "Game/pve/data/Zan_ExplorerManager.h"

#include "Common/Lookup.h"
#include "Game/battle/data/Zan_NetStructFight.h"
#include "Game/player/data/Zan_NotificationManager.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr int64_t closingWarningSeconds = 180;

std::string closingNoticeName(const Zan_ExplorerData& encounter) {
    return encounter.getUitKey() + "closetime";
}

}  // namespace

Zan_ExplorerManager::Zan_ExplorerManager() {
    listen(&Zan_ExplorerManager::sc_explore_dungeon_list);
    listen(&Zan_ExplorerManager::sc_explore_delete_encounter);
    listen(&Zan_ExplorerManager::sc_explore_list);
    listen(&Zan_ExplorerManager::sc_explore_encounter_pass_reward);
    listen(&Zan_ExplorerManager::sc_explore_all);
    listen<ExploreLimits>([this](const ExploreLimits& reply) { limits_ = reply; });
    listenToShops();
}

// Searches the encounters before the shops; an id that is in neither is logged and gives null.
Zan_ExplorerData* Zan_ExplorerManager::findRecord(uint16_t chapterId) {
    Zan_ExplorerData* record = valueAt(table_.encounters, chapterId);
    if (!record) record = valueAt(table_.shops, chapterId);
    if (!record) logInfo("{} adventrue", chapterId);
    return record;
}

const Zan_ExplorerData* Zan_ExplorerManager::getExplorerDataByID(uint16_t chapterId) const {
    const auto* held = findBy(held_, &Zan_ExplorerData::id, chapterId);
    return held ? *held : nullptr;
}

// An entry whose id the table lacks is dropped. The stored pointer stays valid because table_ is
// not rebuilt and a std::map does not move its elements.
void Zan_ExplorerManager::hold(const EncounterEntry& entry) {
    Zan_ExplorerData* encounter = findRecord(entry.chapterId);
    if (!encounter) return;
    encounter->closeTime = entry.closeTime;
    encounter->collectEndTime = entry.collectEndTime;
    encounter->isCollected = entry.isCollected;
    held_.push_back(encounter);
    addTip(*encounter);
}

void Zan_ExplorerManager::letGo(uint16_t chapterId) {
    const auto first = std::ranges::find(held_, chapterId, &Zan_ExplorerData::id);
    if (first != held_.end()) held_.erase(first);
}

bool Zan_ExplorerManager::removeExplorerByChapterId(uint16_t chapterId) {
    if (const Zan_ExplorerData* encounter = getExplorerDataByID(chapterId)) {
        auto* notices = Zan_NotificationManager::getInstance();
        // For a collection, the notice under the bare key goes as well.
        if (encounter->isCollection()) notices->removeTipsByName(encounter->getUitKey());
        notices->removeTipsByName(closingNoticeName(*encounter));
        letGo(chapterId);
    }
    return removeDungeonsByChapterID(chapterId);
}

void Zan_ExplorerManager::addTip(const Zan_ExplorerData& encounter) {
    const int64_t left = int64_t{encounter.closeTime} - serverTime();
    // With 500 seconds left the notice is due in 320. A closeTime already past, or the 0 that
    // stands for none, ends here without a notice.
    if (left < 0) return;
    const int64_t delay = left >= closingWarningSeconds ? left - closingWarningSeconds : left;
    Zan_NotificationManager::getInstance()->setLocalTips(
        "训练师，你在探险中探险到的关卡即将关闭了，请速速归来。", static_cast<int>(delay),
        closingNoticeName(encounter));
}

bool Zan_ExplorerManager::initDungeonsByChapterID(uint16_t chapterId) {
    // A list that is already there is kept, with its scores and states, and not read again.
    if (dungeons_.contains(chapterId)) return true;
    const auto rows = readChapterDungeons(chapterId);
    if (!rows) return false;
    // The entry is made only after the rows were read; an empty one left by a failed read would
    // count as loaded on the next call.
    auto& dungeons = dungeons_[chapterId];
    for (const Zan_DungeonData& row : *rows) dungeons.push_back({row});
    return true;
}

const std::vector<Zan_ExpDungeonData>* Zan_ExplorerManager::getDungeonArrayByChapterID(
    uint16_t chapterId) const {
    return valueAt(dungeons_, chapterId);
}

bool Zan_ExplorerManager::removeDungeonsByChapterID(uint16_t chapterId) {
    const bool removed = dungeons_.erase(chapterId) > 0;
    if (!removed) logInfo("removeDungeonsByChapterID failed. chapterID:{}", chapterId);
    return removed;
}

void Zan_ExplorerManager::sc_explore_one(const ExploreOneResult& reply) {
    if (reply.result != ExploreOneResult::explored) {
        return Zan_Message::showResultBox("探险", exploreOneFailures, reply.result);
    }
    for (const EncounterEntry& entry : reply.found) hold(entry);
}

void Zan_ExplorerManager::sc_explore_all(const ExploreAllResult& reply) {
    // A refusal leaves the reward of the last success in place.
    if (reply.result == ExploreAllResult::explored) exploreAllReward_ = reply.reward;
}

void Zan_ExplorerManager::sc_explore_list(const ExploreListReply& reply) {
    for (auto& [id, dungeons] : dungeons_) {
        for (Zan_ExpDungeonData& dungeon : dungeons) {
            dungeon.bestScore = 0;
            dungeon.state = Zan_ExpDungeonData::unreported;
        }
    }
    for (auto& [id, encounter] : table_.encounters) encounter.closeTime = 0;
    for (auto& [id, shop] : table_.shops) shop.closeTime = 0;
    // Both must be emptied together: fillShop adds a shop to held_ only when it is new to
    // openShops_, so a shop left there would not return to the held ones.
    openShops_.clear();
    held_.clear();
    for (const EncounterEntry& entry : reply.encounters) hold(entry);
}

void Zan_ExplorerManager::sc_explore_dungeon_list(const ExploreDungeonListReply& reply) {
    auto* dungeons = valueAt(dungeons_, reply.chapterId);
    if (!dungeons || dungeons->empty()) return logInfo("sc_battle_info error chapterID:{}", reply.chapterId);
    dungeons->front().isCanTouch = true;
    // The dungeon after the last one with a score gets nextState: scores of 3, 2 and 0 leave next
    // at 2, the third dungeon. A position in the reply is used as an index into the dungeon list,
    // so both must run in the same order.
    size_t next = 0;
    for (size_t position = 0; position < reply.scores.size(); ++position) {
        const auto [dungeonId, bestScore] = reply.scores[position];
        Zan_ExpDungeonData* dungeon = findBy(*dungeons, &Zan_DungeonData::id, dungeonId);
        if (!dungeon) continue;
        dungeon->bestScore = bestScore;
        if (bestScore == 0) continue;
        dungeon->state = Zan_ExpDungeonData::cleared;
        next = position + 1;
    }
    if (Zan_ExpDungeonData* open = elementAt(*dungeons, next)) open->state = reply.nextState;
}

void Zan_ExplorerManager::sc_explore_challenge_encounter(const ExploreChallengeReply& reply) {
    Zan_NetStructFight().sc_explore_challenge_encounter(reply);
}

void Zan_ExplorerManager::sc_explore_delete_encounter(const ExploreDeleteEncounter& push) {
    letGo(push.chapterId);
    removeDungeonsByChapterID(push.chapterId);
}

void Zan_ExplorerManager::sc_explore_encounter_pass_reward(const ExploreEncounterPassRewardResult& reply) {
    // This comes before the failure box, which it would otherwise remove as well.
    Zan_Message::removeALLMessage();
    if (reply.result == 1) return;
    Zan_Message::showResultBox("失败", exploreEncounterPassRewardFailures, reply.result);
    logInfo("sc_battle_perfect_reward errcode:{}", reply.result);
}
