/*
 * Flattens a reward into three forms: entries for the pop-up, rows with icon and name, and bare
 * template ids with counts. The five amounts are handled through tables that pair a field with its
 * currency item, so one loop serves them all. The forms differ in order and in what they merge or
 * leave out, so a change to one does not carry over to the others.
 */
#include "Game/player/data/Zan_RewardData.h"

#include <array>

#include "Game/player/data/ItemNews.h"
#include "Game/player/data/MonsterNews.h"
#include "Game/player/data/showRewards.h"

namespace {

// The member pointer is applied to a reward as this->*amount.field. A new amount needs a row here
// and a place in both orders below, or it is missing from the results.
struct Amount {
    uint32_t Zan_RewardData::* field;
    uint16_t item;
    std::string_view name;
};

constexpr Amount coinAmount{&Zan_RewardData::coin, CurrencyItem::coins, "金币"};
constexpr Amount roleExpAmount{&Zan_RewardData::roleExp, CurrencyItem::roleExp, "训练师经验"};
constexpr Amount gerExpAmount{&Zan_RewardData::gerExp, CurrencyItem::gerExp, "精灵经验"};
constexpr Amount goldAmount{&Zan_RewardData::gold, CurrencyItem::diamonds, "钻石"};
constexpr Amount reputationAmount{&Zan_RewardData::reputation, CurrencyItem::reputation, "徽章"};

constexpr std::array popUpOrder{coinAmount, roleExpAmount, gerExpAmount, goldAmount, reputationAmount};
constexpr std::array listOrder{coinAmount, gerExpAmount, roleExpAmount, reputationAmount, goldAmount};

}  // namespace

RewardValues Zan_RewardData::convert2TemplateValueArray(RewardValues values) const {
    for (const Amount& amount : popUpOrder) {
        // Amounts that are zero add no entry. The others are appended without merging: given 100
        // coins and rewarded 50, the result has two coin entries.
        if (const uint32_t count = this->*amount.field)
            values.push_back({RewardKind::item, amount.item, count});
    }
    for (const p_item_view_& item : items) mergeReward(values, {RewardKind::item, item.typeID, item.count});
    // A monster record has no count, so every record adds one.
    for (const p_ger_view_& ger : gers) mergeReward(values, {RewardKind::monster, ger.typeID, 1});
    return values;
}

std::vector<p_items> Zan_RewardData::getAllItemsDetail() const {
    std::vector<p_items> rows;
    for (const Amount& amount : listOrder) {
        const uint32_t count = this->*amount.field;
        if (count == 0) continue;
        const std::optional<ItemKindLooks> kind = itemKindLooks(amount.item);
        // An amount keeps its row even without a template, with a blank icon, since its name comes
        // from the table above; items and monsters without one are skipped.
        rows.push_back({kind ? kind->icon : "", std::string(amount.name), count});
    }
    for (const p_item_view_& item : items) {
        if (const std::optional<ItemKindLooks> kind = itemKindLooks(item.typeID)) {
            rows.push_back({kind->icon, kind->name, item.count, kind->piece});
        }
    }
    for (const p_ger_view_& ger : gers) {
        if (const std::optional<MonsterKindLooks> kind = monsterKindLooks(ger.typeID)) {
            rows.push_back({kind->face, kind->name, 1});
        }
    }
    return rows;
}

std::vector<PropInfo> Zan_RewardData::getAllItemsPropInfo() const {
    std::vector<PropInfo> props;
    for (const Amount& amount : listOrder) {
        if (const uint32_t count = this->*amount.field) props.push_back({amount.item, count});
    }
    // Monsters come before items here, and nothing is merged: two monsters of a kind make two
    // entries.
    for (const p_ger_view_& ger : gers) props.push_back({ger.typeID, 1});
    for (const p_item_view_& item : items) props.push_back({item.typeID, item.count});
    return props;
}

Zan_LayerWindow* Zan_RewardData::showReward() const {
    return showRewards(convert2TemplateValueArray());
}

void Zan_RewardData::pushRewardLayer(Zan_LayerWindow& popUp) {
    pushOverMainScene(popUp);
}
