/*
 * Picks the monsters and equipment that can go into a compose, and turns a mega price and a
 * compose reply into rows to show. The lists by star or template take one path: a helper query for
 * the kind, then the isSpare filter, then a sort by worth that puts the cheapest in front.
 * ComposeKind decides whether a uid is looked up among the monsters or the items. No state is kept
 * here, so a list is only as current as the call that made it.
 */
#include "Game/growth/data/ComposeMaterials.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/monsters/data/NSGameHelperQueries.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"

namespace ComposeMaterials {
namespace {

constexpr size_t largestBatch = 100;

/// In the order in which they count.
struct Worth {
    int star = 0;
    int level = 0;
    int rank = 0;
    /// 0 without an enchantment, else one more than its level.
    int enchantment = 0;

    // Compares the fields in the order of their declaration, so moving one changes which materials
    // are offered first. Four stars at level 60 still count less than five stars at level 1.
    auto operator<=>(const Worth&) const = default;
};

// Null for the other kind and for uid 0 as well, so callers can try this first and then fall
// through to findItem.
const GerData* findMonster(ComposeKind kind, uint64_t uid) {
    return kind == ComposeKind::monster && uid != 0 ? Zan_GerManager::getInstance()->getGerDataByUID(uid)
                                                    : nullptr;
}

const ItemData* findItem(ComposeKind kind, uint64_t uid) {
    return kind == ComposeKind::equipment && uid != 0 ? ItemManager::getInstance()->getItemDataByUID(uid)
                                                      : nullptr;
}

Worth worthOf(ComposeKind kind, uint64_t uid) {
    if (const GerData* monster = findMonster(kind, uid))
        return {monster->getTemplateStar(), monster->level, monster->quallity};
    const ItemData* item = findItem(kind, uid);
    if (!item) return {};
    // The added 1 keeps a piece enchanted at level 0 above a plain one: they count 1 and 0, and
    // level 3 counts 4.
    return {item->getTemplateStar(), item->itemLevel, item->itemRank,
            item->enchantType == 0 ? 0 : item->enchantLevel + 1};
}

// Filters before it sorts, so that no worth is looked up for what drops out.
Uids offered(Uids uids, ComposeKind kind) {
    std::erase_if(uids, [&](uint64_t uid) { return !isSpare(kind, uid); });
    sortMaterialUIDs(uids, kind);
    return uids;
}

}  // namespace

int starOf(ComposeKind kind, uint64_t uid) {
    return worthOf(kind, uid).star;
}

int rankOf(ComposeKind kind, uint64_t uid) {
    return worthOf(kind, uid).rank;
}

// A monster is judged by its homeland flag, the team and the mirror, a piece of equipment by
// getUsed alone. A uid that neither store knows is not spare.
bool isSpare(ComposeKind kind, uint64_t uid) {
    if (const GerData* monster = findMonster(kind, uid)) {
        return !monster->isHomelandGer && !Zan_TeamData::getInstance()->checkInTeam(uid) &&
               !Vey_ComposeMgr::getInstance()->isInMirror(uid);
    }
    const ItemData* item = findItem(kind, uid);
    return item && !item->getUsed();
}

void sortMaterialUIDs(Uids& uids, ComposeKind kind) {
    // The uid breaks ties, so equal materials come out in the same order each time although this
    // sort is not stable. The worth is looked up again for each comparison.
    std::ranges::sort(uids, {}, [&](uint64_t uid) { return std::pair(worthOf(kind, uid), uid); });
}

Uids all(ComposeKind kind) {
    const auto pick = kind == ComposeKind::monster ? NSGameHelper::getAllMonstersUidFromGerManager
                                                   : NSGameHelper::getAllEquipItemsFromItemManager;
    return offered(pick(highestStar, LineUpFilter::spare), kind);
}

Uids ofStar(ComposeKind kind, int star) {
    const auto pick = kind == ComposeKind::monster ? NSGameHelper::getMonstersFromGerManagerByStar
                                                   : NSGameHelper::getEquipItemsFromItemManagerByStar;
    return offered(pick(star, LineUpFilter::spare), kind);
}

Uids ofTemplate(ComposeKind kind, uint16_t templateId) {
    const auto pick = kind == ComposeKind::monster ? NSGameHelper::getMonstersFromGerManagerByTid
                                                   : NSGameHelper::getEquipItemsFromItemManagerByTid;
    return offered(pick(templateId, LineUpFilter::spare), kind);
}

// The type must match exactly, while the quality may be higher than asked: for quality 3, a
// monster of quality 5 qualifies too.
Uids forMega(const p_ger_unit& needed) {
    Uids uids;
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
        if (monster->typeID == needed.gerTypeID && monster->quallity >= needed.gerQuality &&
            isSpare(ComposeKind::monster, monster->gerID)) {
            uids.push_back(monster->gerID);
        }
    }
    std::ranges::reverse(uids);
    return uids;
}

// The division drops an incomplete group: 23 materials make 4 composes, 4 make none, and 600 would
// make 120 but are held to 100.
int batchLimit(size_t materials) {
    return static_cast<int>(std::min(materials / groupSize, largestBatch));
}

}  // namespace ComposeMaterials

// The rows are filled in a fixed order of precedence, and whatever comes after the last free slot
// is left out. With coins and diamonds asked, three monsters and four items, the rows are two
// currencies, the second and third monster, and one item.
std::vector<MegaCost> megaCosts(const p_sell_reward_unit& price) {
    std::vector<MegaCost> costs;
    // A currency that is not asked for takes no slot. A negative balance is raised to 0 first,
    // since the cast would turn it into a huge amount that covers any price.
    const auto addCurrency = [&](uint16_t item, uint64_t needed, int64_t owned) {
        if (needed != 0)
            costs.push_back({false, item, needed, static_cast<uint64_t>(std::max<int64_t>(owned, 0))});
    };
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    addCurrency(CurrencyItem::coins, price.coinNum, role->getCoin());
    // Both kinds of gold pay for this, and the sum is made in 64 bits.
    addCurrency(CurrencyItem::diamonds, price.goldNum, int64_t{role->getGold()} + role->getGoldBoune());
    addCurrency(CurrencyItem::reputation, price.reputationNum, role->getReputation());

    // Starts at 1 because the first monster of the price is the material itself, which is chosen
    // separately. An empty list simply skips the loop.
    for (size_t i = 1; i < price.gers.size() && costs.size() < megaCostSlots; ++i) {
        const p_ger_unit& monster = price.gers[i];
        const auto typeID = static_cast<uint16_t>(monster.gerTypeID);
        const int owned = Zan_GerManager::getInstance()->getCanDonateGerNumByType(typeID);
        costs.push_back({true, typeID, monster.gerNum, static_cast<uint64_t>(owned),
                         static_cast<uint16_t>(monster.gerLevel), static_cast<uint16_t>(monster.gerQuality)});
    }
    for (const p_item_unit& item : price.items) {
        if (costs.size() == megaCostSlots) break;
        costs.push_back({false, static_cast<uint16_t>(item.itemTypeID), item.itemNum,
                         ItemManager::getInstance()->getItemEntityCount(item.itemTypeID)});
    }
    return costs;
}

// Works for any reply whose products have a typeID, a rank and a level; the caller supplies the
// kind, which the products do not carry here.
static std::vector<Vey_RewardDataDetail> detailsOf(const auto& products, Vey_RewardDataDetail::Kind kind) {
    std::vector<Vey_RewardDataDetail> details;
    for (const auto& product : products)
        details.push_back({product.typeID, kind, product.rank, product.level});
    return details;
}

std::vector<Vey_RewardDataDetail> productsOf(const CombineGer& reply) {
    return detailsOf(reply.products, Vey_RewardDataDetail::Kind::monster);
}

std::vector<Vey_RewardDataDetail> productsOf(const CombineEquip& reply) {
    return detailsOf(reply.products, Vey_RewardDataDetail::Kind::item);
}
