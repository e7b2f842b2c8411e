/*
 * Holds the client's state of the golden egg: the phase, the points, the hammer and items picked
 * for the next smash, and the goods of its two shops. Replies overwrite that state. A smash
 * request is built from the picks, and its reply sets the rewards and the points gained, while
 * purchases change the bought counts of the goods in place.
 */
#include "Game/shop/data/Vey_GoldenEggInterface.h"

#include "Common/Lookup.h"
#include "Game/items/data/ItemManager.h"
#include "Game/ui/Zan_Message.h"

namespace {

bool isInBag(uint32_t item) {
    return ItemManager::getInstance()->getItemEntityCount(item) > 0;
}

// Turns the server's offer into the record that ordinary shop goods use. A limit with all bits set
// becomes -1 in the signed field, which is Zan_ShopGoodsItem::unlimited, so isSoldOut needs no
// special case for the egg.
Zan_ShopGoodsItem asGoods(const Vey_GoldenEggShopData& offer) {
    Zan_ShopGoodsItem goods{.goodsID = static_cast<uint16_t>(offer.goodsID),
                            .buyNum = static_cast<int32_t>(offer.maxBuyTimes),
                            .realBuyNum = static_cast<int32_t>(offer.buytime),
                            .price = static_cast<int32_t>(offer.score),
                            .coinType = offer.moneyType};
    for (const RewardTempleteValue& reward : offer.reward.convert2TemplateValueArray())
        goods.rewards.push_back(Zan_ShopGoodsReward::from(reward));
    return goods;
}

}  // namespace

Vey_GoldenEggInterface::Vey_GoldenEggInterface() {
    // The empty handler accepts the notice and does nothing with it.
    onArrival({goldenEggNoticeId}, [] {});
    listen(&Vey_GoldenEggInterface::sc_goldenegg_smash);
    listen(&Vey_GoldenEggInterface::sc_goldenegg_shop);
    listen<GoldenEggOpenReply>([this](const auto& reply) { phase_ = reply; });
    listen<GoldenEggRoleInfoReply>([this](const auto& reply) { points_ = reply.points; });
    listen<GoldenEggPointsUpdate>([this](const GoldenEggPoints& points) { points_ = points; });
}

bool Vey_GoldenEggInterface::allowShow() const {
    const bool running =
        phase_.status == GoldenEggStatus::smashing || phase_.status == GoldenEggStatus::exchanging;
    // Compares the two times by value even if one is signed and the other is not, so a negative
    // end time cannot pass for a huge one.
    return running && std::cmp_greater(phase_.endTime, serverTime());
}

bool Vey_GoldenEggInterface::isUsed(uint32_t item) const {
    // A pick may outlast its item, as the list is purged only at a smash; hence the second test
    // against the bag.
    return contains(useItems_, item) && isInBag(item);
}

void Vey_GoldenEggInterface::pushUseItem(uint32_t item) {
    // Works as a toggle: an item already picked is removed, another is added at the end. So no
    // item is in the list twice.
    if (std::erase(useItems_, item) == 0) useItems_.push_back(item);
}

void Vey_GoldenEggInterface::cs_goldenegg_smash() {
    // Picks that have run out are dropped for good before the request copies the list, so they
    // take none of its few places.
    std::erase_if(useItems_, std::not_fn(isInBag));
    GoldenEggSmash request{hammer_, useItems_};
    // Cuts the copy alone, never lengthening it. With four picks still in the bag, the three made
    // first are sent and useItems_ keeps all four.
    request.useItems.resize(std::min(useItems_.size(), GoldenEggSmash::maxUseItems));
    send(request);
}

void Vey_GoldenEggInterface::sc_goldenegg_smash(const GoldenEggSmashResult& reply) {
    rewardArray_ = reply.rewards.values();
    // Reset first, so that a smash that gave nothing does not leave the gain of the one before.
    lastGain_ = 0;
    if (!reply.gaveSomething()) return Zan_Message::showResult(goldenEggSmashFailures, reply.result);
    // Must be worked out before the old total is overwritten. The subtraction is done in 64 bits,
    // so going from 120 to 150 gives 30 and from 150 to 120 gives -30, without unsigned wrapping.
    lastGain_ = int64_t{reply.score} - points_.score;
    points_.score = reply.score;
}

void Vey_GoldenEggInterface::sc_goldenegg_shop(const GoldenEggShopReply& reply) {
    // Both lists are rebuilt from each reply. A result other than 1 carries no goods, so both
    // shops are then empty.
    eggShop_.clear();
    scoreShop_.clear();
    for (const Vey_GoldenEggShopData& offer : reply.goods)
        (offer.shopID == ShopId::egg ? eggShop_ : scoreShop_).push_back(asGoods(offer));
    shopEndTime_ = reply.shopEndTime;
    Zan_Message::showResult(goldenEggShopFailures, reply.result);
}

std::span<Zan_ShopGoodsItem> Vey_GoldenEggInterface::goodsOf(uint16_t shopId) {
    // For any other shop the span is empty, and the two methods below do nothing. The span looks
    // into the member vectors, so it must not be kept past the next shop reply.
    if (!isGoldenEggShop(shopId)) return {};
    return shopId == ShopId::egg ? eggShop_ : scoreShop_;
}

void Vey_GoldenEggInterface::autoAddShopGoodsRealNum(uint16_t shopId, uint16_t goodsId, int16_t count) {
    for (Zan_ShopGoodsItem& goods : goodsOf(shopId)) {
        if (goods.goodsID != goodsId) continue;
        // Adds to the count, where updateShopGoodsRealNum replaces it: with 2 bought, a count of 3
        // gives 5 here and 3 there.
        goods.addBought(count);
        logInfo("砸蛋商店购买成功：商店ID:{},商品ID:{}", shopId, goodsId);
    }
}

void Vey_GoldenEggInterface::updateShopGoodsRealNum(uint16_t shopId, uint16_t goodsId, int32_t count) {
    for (Zan_ShopGoodsItem& goods : goodsOf(shopId)) {
        if (goods.goodsID == goodsId) goods.realBuyNum = count;
    }
}
