/*
 * Keeps the race's list as the server sends it, and flattens the rewards of one unit into a single
 * list.
 */
#include "Game/events/Zan_LevelMatchManager.h"

#include "Common/Lookup.h"
#include "Game/events/view/hub/ActivityEntries.h"
#include "Game/events/view/levelMatch/Zan_LayerLevelMatch.h"

RewardValues Zan_LevelMatchUnit::rewards() const {
    RewardValues values;
    // Currencies come first, in this order, then items, then monsters, and a currency amount of 0
    // is left out. 500 coins, 20 diamonds and one monster make three entries, the monster with a
    // count of 1.
    for (const auto& [amount, item] :
         {std::pair{reward.coin, CurrencyItem::coins}, std::pair{reward.roleExp, CurrencyItem::roleExp},
          std::pair{reward.gerExp, CurrencyItem::gerExp}, std::pair{reward.gold, CurrencyItem::diamonds},
          std::pair{reward.reputation, CurrencyItem::reputation}}) {
        if (amount != 0) values.push_back({RewardKind::item, item, amount});
    }
    for (const p_item_view_& item : reward.items)
        values.push_back({RewardKind::item, item.typeID, item.count});
    for (const p_ger_view_& monster : reward.gers) values.push_back({RewardKind::monster, monster.typeID, 1});
    return values;
}

Zan_LevelMatchManager::Zan_LevelMatchManager() : Vey_CommandActivaty(FunctionType::levelMatch) {
    listen<LevelRankOpenReply>([this](const LevelRankOpenReply& reply) {
        stopTime_ = reply.stopTime;
        endTime_ = reply.endTime;
        units_ = reply.units;
        rankLength_ = reply.rankLength;
        myRank_ = reply.myRank;
    });
    // Only the list is renewed: the times, the length and the player's rank stay as the last open
    // reply set them.
    listen<LevelRankRefreshReply>([this](const LevelRankRefreshReply& reply) { units_ = reply.units; });
}

bool Zan_LevelMatchManager::allowShow() {
    // endTime_ is 0 until the first open reply, which keeps the entrance hidden till then.
    return serverTime() < endTime_;
}

Ref<Zan_LayerWindow> Zan_LevelMatchManager::createEntryDialog() {
    return make<Vey_NodeLevelMatchEntry>();
}

Ref<Zan_LayerWindow> Zan_LevelMatchManager::createFunctionDialog() {
    return make<Zan_LayerLevelMatch>();
}

void Zan_LevelMatchManager::cs_activity_levelRank_open() {
    send(LevelRankOpen{});
}

void Zan_LevelMatchManager::cs_activity_levelRank_refresh() {
    send(LevelRankRefresh{});
}

const Zan_LevelMatchUnit* Zan_LevelMatchManager::unitAt(int index) const {
    return elementAt(units_, index);
}
