/*
 * Shows the prizes of the fire cracker as a table, in the order that previewOrder gives: items
 * first, then monsters, each group from most stars to fewest. setRewardData hands this order to
 * the list together with a function that builds the right node for each prize.
 */
#include "Game/events/view/fireCracker/Zan_LayerFireCrackerRewardPreview.h"

#include <algorithm>

#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer.h"

namespace {

// A prize without a template counts as 0 stars, so it moves to the end of its group but is not
// dropped.
int starOf(const RewardTempleteValue& value) {
    if (value.type == RewardKind::monster) {
        const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(value.valueID);
        return monster ? monster->star : 0;
    }
    const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(value.valueID);
    return item ? item->itemStar : 0;
}

}  // namespace

RankedRewards previewOrder(const Zan_RewardData& reward) {
    RankedRewards items, monsters;
    for (const p_item_view_& item : reward.items)
        items.push_back({{RewardKind::item, item.typeID, item.count}});
    for (const p_ger_view_& monster : reward.gers) monsters.push_back(RankedReward::from(monster));
    const auto byStar = [](const RewardTempleteValue& a, const RewardTempleteValue& b) {
        return starOf(a) > starOf(b);
    };
    // Stable, so prizes with equal stars keep the order they came in: stars 3, 5, 3 become 5,
    // first 3, second 3. The groups are sorted apart and joined afterwards, so a monster with 6
    // stars still follows an item with 1.
    std::ranges::stable_sort(items, byStar);
    std::ranges::stable_sort(monsters, byStar);
    items.insert(items.end(), monsters.begin(), monsters.end());
    return items;
}

Zan_LayerFireCrackerRewardPreview::Zan_LayerFireCrackerRewardPreview() {
    loadLayout("ccbfiles/gui_reward_preview.ccbi");
}

void Zan_LayerFireCrackerRewardPreview::bind(LayoutBinder& layout) {
    layout.member("TableView", table_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
}

// Each prize is named under its icon, as the items name themselves, and a tap shows its details.
void Zan_LayerFireCrackerRewardPreview::setRewardData(const Zan_RewardData& reward) {
    // Keeps a copy of its own, because the caller passes a reply that need not outlive the call.
    reward_ = reward;
    list_.show(table_, previewOrder(reward_), [](const RankedReward& value) -> Ref<Node> {
        if (value.type == RewardKind::item) return Zan_NodeItem::create2(value.valueID, value.number);
        const auto monster = Zan_NodeGer::createwithname2(value.valueID, 1, value.level, value.rank,
                                                          Zan_NodeGer::Style::counted);
        // The node may be null, and then null goes on to the list.
        if (monster) {
            monster->setNameVisible(true);
            monster->setMenuTouch(true);
            monster->setIsClick(true);
        }
        return monster;
    });
}
