/*
 * Keeps the shops' goods and bought counts in step with the server. The cs_ methods send requests,
 * and the sc_ handlers that the constructor registers write the replies into the goods. The
 * mystery and union shops are lists of pointers to the table's records, so a look-up by goods ID
 * and a look-up in a rolled shop reach the same count. Purchases wait in a queue and are matched
 * to their replies by order alone. The golden-egg shops keep lists of their own, so purchases
 * there are passed on to their interface as well.
 */
#include "Game/shop/data/Zan_ShopManager.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr size_t mysteryShopSize = 8;

}  // namespace

Zan_ShopManager::Zan_ShopManager() {
    listen(&Zan_ShopManager::sc_shop_buy_num);
    listen(&Zan_ShopManager::sc_shop_buy);
    listen(&Zan_ShopManager::sc_shop_encounter);
    listen(&Zan_ShopManager::sc_shop_refresh);
    listen(&Zan_ShopManager::sc_shop_auto_refresh);
    listen(&Zan_ShopManager::sc_shop_family_limit_info);
    listen(&Zan_ShopManager::sc_shop_family_lilmit_buy);
    listenToBoxes();
}

// The table is searched first, and the two rolled shops, which are members here, answer only for
// IDs that it lacks. Any other ID gives null.
const Zan_ShopInfo* Zan_ShopManager::getShopInfoByID(uint16_t shopId) const {
    if (const auto* shop = findBy(tables_.shops, &Zan_ShopInfo::shopID, shopId)) return shop;
    if (shopId == ShopId::mystery) return &mysteryShop_;
    return shopId == ShopId::unionRolled ? &unionShop_ : nullptr;
}

const Zan_ShopGoodsItem* Zan_ShopManager::getShopGoodsItemByID(uint16_t goodsId) const {
    const Zan_ShopGoodsItem* goods = tables_.goodsById(goodsId);
    if (!goods) logInfo("can't find goods id: {}", goodsId);
    return goods;
}

const Zan_ShopGoodsItem* Zan_ShopManager::getShopGoodsItemInShop(uint16_t shopId, uint16_t goodsId) const {
    return findGoods(shopId, goodsId);
}

// The shops hold pointers to their goods, so even this const look-up can hand out a record that
// the caller may change. The public look-ups return it as const.
Zan_ShopGoodsItem* Zan_ShopManager::findGoods(uint16_t shopId, uint16_t goodsId) const {
    if (Zan_ShopGoodsItem* goods = listedGoods(shopId, goodsId)) return goods;
    logInfo("can't find Goods:{} in Shop:{}", goodsId, shopId);
    return nullptr;
}

Zan_ShopGoodsItem* Zan_ShopManager::listedGoods(uint16_t shopId, uint16_t goodsId) const {
    const Zan_ShopInfo* shop = getShopInfoByID(shopId);
    // The search yields the place in the list, itself a pointer to a pointer, hence the second
    // step below. An unknown shop and unlisted goods both end as null.
    const auto* listed = shop ? findBy(shop->goods, &Zan_ShopGoodsItem::goodsID, goodsId) : nullptr;
    return listed ? *listed : nullptr;
}

// Looks at the listing and the count only; the VIP level is left to the overload that takes the
// goods, and the price to isEngouCost.
bool Zan_ShopManager::shopGoodsCanBuy(uint16_t shopId, uint16_t goodsId) const {
    const Zan_ShopGoodsItem* goods = findGoods(shopId, goodsId);
    return goods && !goods->isSoldOut();
}

bool Zan_ShopManager::shopGoodsCanBuy(const Zan_ShopGoodsItem* goods) {
    return goods && Zan_RoleData::getInstance()->getVipLevel() >= goods->vipLimit && !goods->isSoldOut();
}

bool Zan_ShopManager::isEngouCost(Currency currency, int32_t amount) {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    // Some balances are unsigned, so the amount is converted to match them. It must not be
    // negative: -1 would become 4294967295 and count as unaffordable.
    const auto unsignedAmount = static_cast<uint32_t>(amount);
    switch (currency) {
        case Currency::diamonds: return role.getDiamonds() >= amount;
        case Currency::coins: return role.getCoin() >= amount;
        case Currency::reputation: return role.getReputation() >= amount;
        case Currency::diamondsSpent: return role.getGoldUsed() >= amount;
        case Currency::unionCoins: return role.getUnionCoin() >= unsignedAmount;
        case Currency::resolveCoins: return role.getResolveCoin() >= unsignedAmount;
        case Currency::honor: return role.getHonor() >= unsignedAmount;
        case Currency::pvpPoints: return role.getPvpPoint() >= unsignedAmount;
        case Currency::eggPoints: return Vey_GoldenEggInterface::getInstance()->getScore() >= unsignedAmount;
        default: return false;
    }
}

// Buying.

void Zan_ShopManager::cs_shop_buy(uint16_t shopId, uint16_t goodsId, uint8_t count) {
    // The golden-egg goods and their counts live in Vey_GoldenEggInterface, so the check against
    // this manager's lists is passed over for them. For other shops, goods that are not listed get
    // the same message as goods that are sold out.
    if (!isGoldenEggShop(shopId) && !shopGoodsCanBuy(shopId, goodsId))
        return Zan_Message::showMessage("购买次数已达到上限.");
    isBuyInUnionShop_ = shopId == ShopId::unionRolled;
    // This holds only the latest purchase, for the getters; the queue below holds each one until
    // its reply, so buying again does not lose the first.
    purchase_ = {shopId, goodsId, count};
    purchases_.push_back(purchase_);
    buying_.await(Zan_Message::usualWaitSeconds);
    send(purchase_);
}

// What was bought counts however late the reply comes; only an awaited one says so.
void Zan_ShopManager::sc_shop_buy(const ShopBuyResult& reply) {
    // The adventure's stalls sell through the same message, and tell their own refusals in a box
    // that a toast from here would take away.
    const bool awaited = buying_.end();
    // With no purchase of ours out, the reply answers another sender and must change no count
    // here.
    if (purchases_.empty()) return;
    const ShopBuy purchase = purchases_.front();
    // A refusal uses up its place too. If A is refused and B is bought, the first reply takes A
    // and the second B; leaving A in the queue would credit B's success to A.
    purchases_.pop_front();
    if (awaited) purchase_ = {};
    if (reply.result != 1) {
        if (awaited) Zan_Message::showResult(shopBuyFailures, reply.result);
        return;
    }
    autoAddShopGoodsRealNum(purchase);
    // The union shop's window says what was bought.
    if (awaited && !isBuyInUnionShop_) Zan_Message::showMessage("购买成功");
}

// Golden-egg goods are counted in the interface's own lists. The record in this manager is then
// raised too if its shop lists the goods; otherwise findGoods logs the miss.
void Zan_ShopManager::autoAddShopGoodsRealNum(const ShopBuy& purchase) {
    const auto [shopId, goodsId, count] = purchase;
    if (isGoldenEggShop(shopId))
        Vey_GoldenEggInterface::getInstance()->autoAddShopGoodsRealNum(shopId, goodsId, count);
    if (Zan_ShopGoodsItem* goods = findGoods(shopId, goodsId)) goods->addBought(count);
}

// A reply of thousands of counts of goods that their shops do not list would otherwise hold the game in the
// log: the first is told, and the others counted.
void Zan_ShopManager::sc_shop_buy_num(const ShopBuyNumReply& reply) {
    size_t unlisted = 0;
    for (const ShopBuyCount& bought : reply.counts) {
        // The counter moves only when the update fails, and its old value decides the logging.
        // Three misses log the first one here, and the line after the loop then tells of 3.
        if (!updateShopGoodsRealNum(bought) && unlisted++ == 0)
            logInfo("can't find Goods:{} in Shop:{}", bought.goodsID, bought.shopID);
    }
    if (unlisted > 1) logInfo("the bought counts name {} goods that their shops do not list", unlisted);
}

bool Zan_ShopManager::updateShopGoodsRealNum(const ShopBuyCount& bought) {
    if (isGoldenEggShop(purchase_.shopID))
        Vey_GoldenEggInterface::getInstance()->updateShopGoodsRealNum(bought.shopID, bought.goodsID,
                                                                      bought.count);
    Zan_ShopGoodsItem* goods = listedGoods(bought.shopID, bought.goodsID);
    if (!goods) return false;
    // The server's count replaces the local one, where a purchase adds to it, so receiving the
    // same reply twice does no harm.
    goods->realBuyNum = bought.count;
    goods->refreshType = bought.refreshType;
    return true;
}

// The lists that the server rolls.

void Zan_ShopManager::replaceLists(std::span<const RolledShopList> lists, bool sizeIsChecked) {
    // A reply of thousands of lists of the wrong size, or whose goods the table lacks, would otherwise hold
    // the game in the log: the first is told, and the others counted.
    size_t unknown = 0;
    size_t misSized = 0;
    for (const RolledShopList& list : lists) {
        const bool isUnion = list.shopID == ShopId::unionRolled;
        // The order of the tests matters: the counter is raised last, so it counts only mystery
        // lists that are checked and have the wrong length.
        if (sizeIsChecked && !isUnion && list.goodsIDs.size() != mysteryShopSize && misSized++ == 0)
            engine::writeLog(engine::LogLevel::info, "[错误:] 神秘商店物品商量只能是8个");
        // Any ID other than the union shop's lands in the mystery shop.
        Zan_MysterShopInfo& shop = isUnion ? unionShop_ : mysteryShop_;
        shop.refreshsec = list.refreshTime;
        // A list replaces the shop's goods outright: an empty one empties the shop, and of two
        // lists for one shop the later stays.
        shop.goods.clear();
        for (const uint16_t goodsId : list.goodsIDs) {
            Zan_ShopGoodsItem* goods = tables_.goodsById(goodsId);
            if (!goods) {
                if (unknown++ == 0) logInfo("can't find goods id: {}", goodsId);
                // Unknown goods leave no gap: eight IDs with one unknown give a shop of seven.
                continue;
            }
            // The record belongs to the table and may still carry the count of an earlier roll, so
            // both numbers are set afresh before the goods are listed again.
            goods->buyNum = 1;
            goods->realBuyNum = 0;
            shop.goods.push_back(goods);
        }
    }
    if (misSized > 1)
        logInfo("{} of the mystery shop's lists are not of {} goods", misSized, mysteryShopSize);
    if (unknown > 1) logInfo("the shops' lists hold {} goods that the table lacks", unknown);
}

void Zan_ShopManager::sc_shop_encounter(const ShopEncounterReply& reply) {
    replaceLists(reply.lists, true);
    unionCoinRefresh_ = reply.unionCoinRefresh;
}

void Zan_ShopManager::sc_shop_refresh(const ShopRefreshResult& reply) {
    // The old messages go first, since clearing them after showResult would take the refusal away
    // as well. A refusal leaves the lists as they were.
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResult(shopRefreshFailures, reply.result);
    replaceLists(reply.lists, false);
}

// The union shop.

Vey_UnionShopGoodsSellType Zan_ShopManager::sellType(int32_t type) const {
    const auto* found = findBy(tables_.unionGoodsSellTypes, &Vey_UnionShopGoodsSellType::sellType, type);
    // An unknown type gives a default row, which is why the picture, name and resource getters
    // need no null check.
    return found ? *found : Vey_UnionShopGoodsSellType{};
}

const Vey_UnionShopInfo* Zan_ShopManager::getUnionShopGoodsFomeID(int8_t id) const {
    // The pointer lasts only until the next sc_shop_family_limit_info, which replaces the whole
    // vector.
    return findBy(unionShopLimitInfos_, &Vey_UnionShopInfo::shopID, id);
}

void Zan_ShopManager::sc_shop_family_limit_info(const ShopFamilyLimitInfoReply& reply) {
    unionShopLimitInfos_ = reply.goods;
}

void Zan_ShopManager::cs_shop_family_lilmit_buy(int8_t id) {
    // Kept because the reply's handler finds the goods by this ID; it has to be set for each
    // purchase.
    tempUnionShopID_ = id;
    send(ShopFamilyLimitBuy{id});
}

void Zan_ShopManager::sc_shop_family_lilmit_buy(const ShopFamilyLimitBuyResult& reply) {
    if (reply.result != 1) return Zan_Message::showResult(shopFamilyLimitBuyFailures, reply.result);
    Vey_UnionShopInfo* goods = findBy(unionShopLimitInfos_, &Vey_UnionShopInfo::shopID, tempUnionShopID_);
    // The list may have been replaced since the request and no longer hold the goods; then nothing
    // is counted or shown.
    if (!goods) return;
    // Counted here, so the list is right without asking the server for it again.
    ++goods->useTimes;
    const RewardValues rewards = goods->rewardArray();
    if (rewards.empty()) return;
    // Only the first reward is named, and one without a name shows no message.
    if (const std::string name = templateName(rewards.front()); !name.empty())
        Zan_Message::showMessage(format(getText("50000113"), name, rewards.front().number));
}
