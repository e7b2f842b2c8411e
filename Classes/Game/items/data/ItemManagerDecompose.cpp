// Resolving items and monsters. What was resolved leaves the stores by pushes.
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/MonsterFacts.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/showRewards.h"
#include "Game/ui/Zan_Message.h"

// Each choice is looked up again, and one that is not found among the owned is dropped rather than
// sent. A monster goes under its own kind, while an item's kind follows from its itemType.
void ItemManager::cs_item_decompose(const std::vector<ResolveChoice>& choices) {
    ItemDecompose request;
    for (const auto& [isMonster, uid] : choices) {
        if (isMonster) {
            if (!ownedMonsterGrade(uid)) continue;
            request.choices.emplace_back(ResolveKind::monster, uid);
        } else if (const ItemData* item = getItemDataByUID(uid)) {
            request.choices.emplace_back(resolveKindOf(item->itemType), uid);
        }
    }
    // Sent even when every choice was dropped, then with an empty list.
    send(request);
}

void ItemManager::sc_item_decompose(const ItemDecomposeResult& reply) {
    Zan_Message::removeALLMessage();
    if (!resolveSelection().empty()) finishDecompose(reply, itemDecomposeFailures);
}

void ItemManager::cs_item_decompose_again() {
    send(ItemDecomposeAgain{decomposeId_});
}

void ItemManager::sc_item_decompose_again(const ItemDecomposeAgainResult& reply) {
    Zan_Message::removeALLMessage();
    // The selection is not checked here, unlike in sc_item_decompose: the first decompose has
    // already emptied it, so the check would discard this reply.
    finishDecompose(reply, itemDecomposeAgainFailures);
}

void ItemManager::finishDecompose(const ItemDecomposeOutcome& outcome, ResultTexts failures) {
    // Emptied before the result is looked at, so a failure drops the selection too, and
    // sc_item_decompose ignores a further reply until something is selected again.
    resolveSelection().clear();
    if (outcome.result != itemResultOk) return Zan_Message::showResult(failures, outcome.result);
    // Stored only after a success, because cs_item_decompose_again sends it. A failure leaves the
    // id of the last success in place.
    decomposeId_ = outcome.decomposeId;
    RewardValues merged;
    for (const RewardTempleteValue& reward : outcome.rewards.values()) mergeReward(merged, reward);
    showResolveRewards(merged);
}

void ItemManager::cs_item_decompose_again_cost() {
    send(ItemDecomposeAgainCost{});
}

void ItemManager::sc_item_decompose_again_cost(const ItemDecomposeAgainCostReply& reply) {
    resolveSelection().clear();
    decomposeAgainPreview_ = reply.rewards.values();
}

void ItemManager::cs_item_decompose_by_money() {
    send(ItemDecomposeByMoney{});
}

void ItemManager::sc_item_decompose_by_money(const ItemDecomposeByMoneyResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == itemResultOk) {
        showRewards(reply.rewards.values());
    } else {
        // Every result but itemResultOk leads to the recharge offer; the code itself is not shown.
        offerRechargeForResolve();
    }
}

void ItemManager::offerRechargeForResolve() {
    Zan_Message::showConfirm({.title = getText("20000280"),
                              .text = getText("20000281"),
                              .ok = getText("10000098"),
                              .cancel = getText("10000099"),
                              .onOk = &Zan_RoleData::goCharge});
}

void ItemManager::cs_item_decompose_by_money_cost() {
    send(ItemDecomposeByMoneyCost{});
}

void ItemManager::sc_item_decompose_by_money_cost(const ItemDecomposeByMoneyCostReply& reply) {
    // A failed query keeps the cost known before, which is 0 if there was none.
    if (reply.result == itemResultOk) resolveCost_ = reply.cost;
}
