#include "Game/events/data/RebateMessages.h"

#include "Common/Lookup.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/showRewards.h"

const Zan_DataRebateInfo* Zan_DataRebateItem::getRebateInfoByIndex(int index) const {
    return elementAt(lines, index);
}

RewardValues Zan_DataRebateReward::getRewardTemplateValueArray(RewardValues values) const {
    if (coin != 0) values.push_back({RewardKind::item, CurrencyItem::coins, coin});
    if (gold != 0) values.push_back({RewardKind::item, CurrencyItem::diamonds, gold});
    if (reputation != 0) values.push_back({RewardKind::item, CurrencyItem::reputation, reputation});
    return values;
}

void Zan_DataRebateReward::showReward() const {
    Zan_LayerWindow* window = NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd();
    if (window) showRewardsOn(*window, getRewardTemplateValueArray());
}
