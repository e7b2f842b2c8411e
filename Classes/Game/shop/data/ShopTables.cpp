/*
 * Loads the goods, the union shop's sell types, the shops and the advertised summon amounts from
 * four XML files as the object is built, then finds goods by id. Shops and index hold pointers
 * into the one goods vector, so a bought count changed through one of them shows in every shop
 * that lists those goods. A loader that cannot read its file returns false; the constructor logs
 * it and goes on with the next.
 */
#include "Game/shop/data/ShopTables.h"

#include <limits>

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Zan_XmlReader.h"

namespace {

// Holds a 64-bit count at the nearest 32-bit limit instead of letting it wrap: 3000000000 becomes
// 2147483647.
int32_t saturated(int64_t count) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(count, Limits::min(), Limits::max()));
}

}  // namespace

Zan_ShopGoodsReward Zan_ShopGoodsReward::from(const RewardTempleteValue& reward) {
    // The comparison yields 0 for a monster and 1 for every other kind, which is the coding that
    // isMonster reads. Level and ranking stay 0, as the source is not asked for them.
    return {.rewardType = reward.type != RewardKind::monster,
            .rewardValue = reward.valueID,
            .buyNumOnce = saturated(reward.number)};
}

void Zan_ShopGoodsReward::init(const Zan_XmlNode& node) {
    node.inOrder()
        .read("RewardType", rewardType)
        .read("RewardValue", rewardValue)
        .read("BuyNumOnce", buyNumOnce)
        .read("level", level)
        .read("Ranking", ranking);
}

void Zan_ShopGoodsItem::init(const Zan_XmlNode& node) {
    node.inOrder()
        .read("GoodsID", goodsID)
        .read("GoodsName", name)
        .read("GoodsType", goodsType)
        .read("GoodsDescription", description)
        .read("GoodsIcon", icon)
        .read("Star", star)
        .read("BuyNum", buyNum)
        .read("MoneyType", coinType)
        .read("Price", price)
        .read("OldPrice", oldPrice)
        .read("needVipLevel", vipLimit);
    for (const Zan_XmlNode& line : node.children) {
        // A child without attributes describes no reward. Skipping it keeps blank entries out of
        // the list, whose first one the cells show.
        if (!line.attributes.empty()) rewards.emplace_back().init(line);
    }
}

void Zan_ShopGoodsItem::addBought(int count) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped. With 5 bought,
    // adding 3 gives 8.
    realBuyNum = saturated(int64_t{realBuyNum} + count);
}

void Zan_ShopBuy_Value::init(const Zan_XmlNode& node) {
    node.inOrder().read("type", type).read("reward_typeid", typeId).read("value", value);
}

ShopTables::ShopTables() {
    // Has to run before initShopData, which looks up each listed id among the goods and would
    // otherwise find none.
    if (!initShopGoods()) logError("initShopGoods failed.");
    if (!initUnionGoodsSellType()) logError("initUnionGoodsSellType failed.");
    if (!initShopData()) logError("initShopData failed.");
    if (!initSHopBuyValue()) logError("initSHopBuyValue failed.");
}

bool ShopTables::initShopGoods() {
    const auto document = Zan_XmlReader::readXml("xml/shop/goods.xml");
    if (!document) return false;
    for (const Zan_XmlNode* node : document->queryNodesByName("*|GoodsItem")) {
        if (!node->attributes.empty()) goodsItems.emplace_back().init(*node);
    }
    // A second pass, because the index keeps addresses: while the vector is still growing,
    // emplace_back may move the records and leave earlier pointers dangling. For the same reason
    // nothing may be added to goodsItems later.
    for (Zan_ShopGoodsItem& goods : goodsItems) goodsIndex_.add(goods.goodsID, &goods);
    goodsIndex_.shrink();
    return true;
}

Zan_ShopGoodsItem* ShopTables::goodsById(uint16_t goodsId) const {
    return goodsIndex_.find(goodsId);
}

bool ShopTables::initUnionGoodsSellType() {
    const auto document = Zan_XmlReader::readXml("xml/shop/union_shop.xml");
    // A document without children counts as a failure too, since the root is taken from its first
    // child.
    if (!document || document->children.empty()) return false;
    const Zan_XmlNode& root = document->children.front();
    for (const Zan_XmlNode* node : root.queryNodesByName("Goods")) {
        Vey_UnionShopGoodsSellType& type = unionGoodsSellTypes.emplace_back();
        // The sheet's path stands on the root, not on the goods, so each sell type gets its own
        // copy of the same path.
        root.inOrder().read("Resource", type.resourcePath);
        node->inOrder()
            .read("GoodsType", type.sellType)
            .read("GoodsPrice", type.sellName)
            .read("GoodsTypeDes", type.sellPic);
        logInfo("{}", type.sellPic);
    }
    return true;
}

bool ShopTables::initShopData() {
    const auto document = Zan_XmlReader::readXml("xml/shop/shop.xml");
    if (!document) return false;
    for (const Zan_XmlNode* node : document->queryNodesByName("*|ShopItem")) {
        Zan_ShopInfo& shop = shops.emplace_back();
        node->inOrder().read("ShopId", shop.shopID).read("ShopName", shop.name);
        for (const Zan_XmlNode* entry : node->queryNodesByName("GoodsID")) {
            const auto goodsId = parseValue<uint16_t>(entry->text);
            // An unknown id is logged and left out, so the shop keeps its other goods and its list
            // never holds a null.
            if (Zan_ShopGoodsItem* goods = goodsById(goodsId)) {
                shop.goods.push_back(goods);
            } else {
                logError("can't find goods id: {}", goodsId);
            }
        }
    }
    return true;
}

bool ShopTables::initSHopBuyValue() {
    const auto document = Zan_XmlReader::readXml("xml/shop/shop_buy_coin.xml");
    if (!document) return false;
    for (const Zan_ShopBuy_Value& row : document->rows<Zan_ShopBuy_Value>("*|buy")) {
        logInfo("type:{} typeid:{} value:{}", row.type, row.typeId, row.value);
        // Where two rows share a type, the later one replaces the earlier.
        shopBuyValues[row.type] = row;
    }
    return true;
}
