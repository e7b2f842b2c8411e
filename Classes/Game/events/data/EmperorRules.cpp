/*
 * Works out how the sign-in boxes look and turns the emperor's rewards into entries that can be
 * shown. The look of a box follows from one number, the position from emperorBoxPosition, which
 * kingBoxLook compares with the box's day. emperorRewardValues stands apart and reads only the
 * list it is given.
 */
#include "Game/events/data/EmperorRules.h"

#include "Common/Engine.h"
#include "Common/text/Format.h"
#include "Game/player/data/Currency.h"

int emperorBoxPosition(const Zan_MoneySignEmperor& emperor) {
    if (!emperor.getIsHasEmperor()) return 0;
    const bool due = emperor.isSign == Zan_MoneySignEmperor::Sign::due;
    return emperor.signDay + (due ? 1 : 0);
}

KingBoxLook kingBoxLook(const Zan_MoneySignEmperor& emperor, int day) {
    // With signDay 2 and a sign-in due, 3 is reached: boxes 1 and 2 are empty, 3 is open and
    // enabled, 4 and 5 are unopen. With signDay 3 and nothing due, 3 is reached too, but it is
    // empty and disabled.
    const int reached = emperorBoxPosition(emperor);
    if (reached == 0) return {KingBoxState::unopen, day == 1};
    if (day < reached) return {KingBoxState::empty, false};
    if (day > reached) return {KingBoxState::unopen, false};
    const bool due = emperor.isSign == Zan_MoneySignEmperor::Sign::due;
    return {due ? KingBoxState::open : KingBoxState::empty, due};
}

RewardValues emperorRewardValues(const std::vector<EmperorReward>& rewards) {
    RewardValues values;
    const auto currency = [](uint16_t item, uint32_t amount) {
        return RewardTempleteValue{RewardKind::item, item, amount};
    };
    for (const EmperorReward& reward : rewards) {
        // Items and monsters pack two numbers into the 32 bits, the id above and the count below:
        // 0x00650003 is 3 of id 101. The currencies take the whole value, so their amounts may
        // pass 65535.
        const auto upper = static_cast<uint16_t>(reward.value >> 16);
        const auto lower = static_cast<uint16_t>(reward.value & 0xFFFF);
        switch (reward.kind) {
            case EmperorReward::coins: values.push_back(currency(CurrencyItem::coins, reward.value)); break;
            case EmperorReward::diamonds:
                values.push_back(currency(CurrencyItem::diamonds, reward.value));
                break;
            case EmperorReward::badges:
                values.push_back(currency(CurrencyItem::reputation, reward.value));
                break;
            case EmperorReward::roleExp:
                values.push_back(currency(CurrencyItem::roleExp, reward.value));
                break;
            case EmperorReward::gerExp: values.push_back(currency(CurrencyItem::gerExp, reward.value)); break;
            case EmperorReward::item: values.push_back({RewardKind::item, upper, lower}); break;
            case EmperorReward::monster: values.push_back({RewardKind::monster, upper, lower}); break;
            default: logInfo("{}", format("unkown reward type:%d", reward.kind)); return values;
        }
    }
    return values;
}
