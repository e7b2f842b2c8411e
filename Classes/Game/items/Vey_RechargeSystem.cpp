/*
 * Offers the refill items of one kind in a list pushed over a window. showRechargeWndByType picks
 * the texts by kind, gets the items from usableToday and builds the list only when both gave
 * something. showEnergyItems is the same call with the kind fixed to energy.
 */
#include "Game/items/Vey_RechargeSystem.h"

#include "Common/Lookup.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemQueries.h"
#include "Game/items/view/bag/Vey_LayerRechargeItemList.h"
#include "Game/player/data/ItemNews.h"
#include "Game/player/data/Zan_RoleData.h"

namespace {

struct RefillTexts {
    ItemUseType kind;
    std::string_view title;
    // For every kind it is the energy that chooses between these two.
    std::string_view withEnergy;
    std::string_view withoutEnergy;
};

// Also decides which kinds can be refilled: for a kind without a row, showRechargeWndByType
// returns false.
constexpr RefillTexts refillTexts[] = {
    {ItemUseType::energy, "补充体力", "亲！使用体力药剂可以恢复体力哟", "亲！您的体力用完了，请恢复体力"},
    {ItemUseType::exploreTries, "补充探险次数", "亲！使用行动药剂可以恢复探险次数哟",
     "亲！您的探险次数用完了，请恢复探险次数"},
    {ItemUseType::challengeTries, "增加挑战次数", "亲，使用挑战书可以恢复挑战次数哟",
     "亲，您的挑战次数用完了，请恢复挑战次数"},
};

std::vector<uint64_t> usableToday(ItemUseType kind) {
    const ItemManager* store = ItemManager::getInstance();
    std::vector<uint64_t> uids;
    for (const uint16_t tid : store->getUseItemTidByType(kind)) {
        // Works by template, since the uses left today are counted per template: one with none
        // left adds no uids, even if the player owns some.
        if (store->getUseItemLastTimesByTID(tid) != 0)
            std::ranges::copy(NSGameHelper::getOtherItemByTypeID(tid), std::back_inserter(uids));
    }
    return uids;
}

}  // namespace

bool Vey_RechargeSystem::showRechargeWndByType(ItemUseType kind, Zan_LayerWindow* parent) {
    const RefillTexts* texts = findBy(refillTexts, &RefillTexts::kind, kind);
    if (!texts || !parent) return false;
    std::vector<uint64_t> uids = usableToday(kind);
    if (uids.empty()) return false;

    const auto list = make<Vey_LayerRechargeItemList>();
    list->setTitle(texts->title);
    list->setDesc(Zan_RoleData::getInstance()->getEnergy() > 0 ? texts->withEnergy : texts->withoutEnergy);
    list->setItems(std::move(uids));
    parent->pushLayer(list, Push::onTop);
    return true;
}

bool showEnergyItems(Zan_LayerWindow* parent) {
    return Vey_RechargeSystem::showRechargeWndByType(ItemUseType::energy, parent);
}
