/*
 * Puts the records of gift money into words, icons and reward entries. A rebate line chooses its
 * text and icon by type, and a reward becomes a list of entries, which showReward passes on to the
 * pop-up.
 */
#include "Game/events/data/RebateMessages.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/data/showRewards.h"
#include "Game/ui/data/ShownFigures.h"

std::optional<std::string> Zan_DataRebateInfo::getText() const {
    switch (type) {
        case Type::coins: return "金币*" + shown::count(getRebate());
        case Type::diamonds: return "钻石*" + shown::count(getRebate());
        case Type::reputation: return "徽章*" + shown::count(getRebate());
    }
    return std::nullopt;
}

// Unlike getText, this has an answer for an unknown type too: the icon of the coins.
uint16_t Zan_DataRebateInfo::getIconTemplate() const {
    if (type == Type::diamonds) return CurrencyItem::diamonds;
    if (type == Type::reputation) return CurrencyItem::reputation;
    return CurrencyItem::coins;
}

std::string_view rebateStatusText(Zan_DataRebateItem::Status status) {
    using enum Zan_DataRebateItem::Status;
    switch (status) {
        case notStarted: return "未开始";
        case running: return "进行中";
        case waiting: return "等待领取";
        case collectable: return "可领取";
        case collected: return "已领取";
        case notMet: return "不满足领奖条件";
    }
    // Reached when the status holds a number outside the enumerators, which an enum over uint8_t
    // can do.
    return "未知状态";
}

const Zan_DataRebateInfo* Zan_DataRebateItem::getRebateInfoByIndex(int index) const {
    return elementAt(lines, index);
}

// Coin 500, gold 0 and reputation 20 add two entries at the end of the list, the coins first.
RewardValues Zan_DataRebateReward::getRewardTemplateValueArray(RewardValues values) const {
    if (coin != 0) values.push_back({RewardKind::item, CurrencyItem::coins, coin});
    if (gold != 0) values.push_back({RewardKind::item, CurrencyItem::diamonds, gold});
    if (reputation != 0) values.push_back({RewardKind::item, CurrencyItem::reputation, reputation});
    return values;
}

void Zan_DataRebateReward::showReward() const {
    Zan_LayerWindow* window = NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd();
    // Without a feature window nothing is shown, and the reward stays as it was.
    if (window) showRewardsOn(*window, getRewardTemplateValueArray());
}
