// The goods, the shops that list them, and what the union shop and the summon pages show beside them.
#pragma once

#include <map>

#include "Common/IdIndex.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/RewardTempleteValue.h"

namespace ShopId {
inline constexpr uint16_t mystery = 6666;
/// Sells what resolving again costs.
inline constexpr uint16_t general = 10000;
inline constexpr uint16_t resolve = 10002;
inline constexpr uint16_t pvp = 20000;
/// The union shop's fixed page; `unionRolled` is the other.
inline constexpr uint16_t unionFixed = 21000;
inline constexpr uint16_t unionRolled = 50000;
inline constexpr uint16_t honor = 50001;
/// The golden egg's two, whose goods come from the server.
inline constexpr uint16_t egg = 53001;
inline constexpr uint16_t eggScore = 53002;
}  // namespace ShopId

constexpr bool isGoldenEggShop(uint16_t shopId) {
    return shopId == ShopId::egg || shopId == ShopId::eggScore;
}

struct Zan_ShopGoodsReward {
    /// 0 for a monster, anything else for an item: not a RewardKind.
    uint8_t rewardType = 0;
    /// The template.
    uint32_t rewardValue = 0;
    int32_t buyNumOnce = 0;
    int32_t level = 0;
    int32_t ranking = 0;

    static Zan_ShopGoodsReward from(const RewardTempleteValue& reward);
    void init(const Zan_XmlNode& node);

    bool isMonster() const { return rewardType == 0; }
};

struct Zan_ShopGoodsItem {
    static constexpr int32_t unlimited = -1;

    uint16_t goodsID = 0;
    /// In the union shop, the sell type.
    uint16_t goodsType = 0;
    /// The purchase limit, or `unlimited`.
    int32_t buyNum = 0;
    /// How many the player has bought.
    int32_t realBuyNum = 0;
    int32_t price = 0;
    int32_t oldPrice = 0;
    int32_t star = 0;
    /// How the server resets the bought count.
    int32_t refreshType = 0;
    Currency coinType = Currency::none;
    int8_t vipLimit = 0;
    std::string icon;
    std::string description;
    std::string name;
    /// Cells show the first.
    std::vector<Zan_ShopGoodsReward> rewards;

    void init(const Zan_XmlNode& node);

    bool isSoldOut() const { return buyNum != unlimited && realBuyNum >= buyNum; }
    void addBought(int count);
};

struct Zan_ShopInfo {
    int32_t shopID = 0;
    std::string name;
    /// Records of the goods table, none null: goods that two shops list are one record.
    std::vector<Zan_ShopGoodsItem*> goods;
};

/// A shop whose list the server rolls.
struct Zan_MysterShopInfo : Zan_ShopInfo {
    /// Server time of the next roll.
    uint32_t refreshsec = 0;
};

struct Vey_UnionShopGoodsSellType {
    int32_t sellType = 0;
    /// Two sprite frames, and the sheet that holds them.
    std::string sellName;
    std::string sellPic;
    std::string resourcePath;
};

/// The amount that a summon page advertises with one of its draws.
struct Zan_ShopBuy_Value {
    int32_t type = 0;
    int32_t typeId = 0;
    int32_t value = 0;

    void init(const Zan_XmlNode& node);
};

struct ShopTables {
    /// Loads. A table that cannot be read stays empty.
    ShopTables();
    // The shops point into `goodsItems`.
    ShopTables(const ShopTables&) = delete;
    ShopTables& operator=(const ShopTables&) = delete;

    std::vector<Zan_ShopGoodsItem> goodsItems;
    /// The goods of that id in `goodsItems`, the first where the table repeats one; null for none.
    Zan_ShopGoodsItem* goodsById(uint16_t goodsId) const;
    std::vector<Vey_UnionShopGoodsSellType> unionGoodsSellTypes;
    std::vector<Zan_ShopInfo> shops;
    std::map<int32_t, Zan_ShopBuy_Value> shopBuyValues;

private:
    /// By id, up to the largest in the table: a reply may name hundreds of thousands of goods, each looked
    /// up.
    IdIndex<Zan_ShopGoodsItem> goodsIndex_;

    bool initShopGoods();
    bool initUnionGoodsSellType();
    bool initShopData();
    bool initSHopBuyValue();
};
