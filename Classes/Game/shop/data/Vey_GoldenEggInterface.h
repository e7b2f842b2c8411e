// The golden-egg event: its phase, the player's points and chosen tools, and the two point shops.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/shop/data/GoldenEggMessages.h"
#include "Game/shop/data/ShopTables.h"

class Vey_GoldenEggInterface : public Singleton<Vey_GoldenEggInterface>, private MessageListener {
public:
    Vey_GoldenEggInterface();

    /// Whether the home page shows the entrance.
    bool allowShow() const;
    GoldenEggStatus getStatus() const { return phase_.status; }
    int32_t getActivityEndTime() const { return phase_.endTime; }
    uint32_t getScore() const { return points_.score; }
    /// The points that the last smash added to the score.
    int64_t getLastGain() const { return lastGain_; }
    int32_t getScoreEndTime() const { return points_.endTime; }
    /// Those of the last smash.
    const RewardValues& getRewardArray() const { return rewardArray_; }

    /// The chosen hammer; 0 until there is one.
    uint32_t getItemTypeID() const { return hammer_; }
    void setItemTypeID(uint32_t hammer) { hammer_ = hammer; }
    /// Switched on and in the bag.
    bool isUsed(uint32_t item) const;
    /// Switches a use item on, or off again.
    void pushUseItem(uint32_t item);

    /// The goods of ShopId::egg and ShopId::eggScore. Every shop reply replaces them.
    const std::vector<Zan_ShopGoodsItem>& getEggShopArray() const { return eggShop_; }
    const std::vector<Zan_ShopGoodsItem>& getScoreShopArray() const { return scoreShop_; }
    int32_t getShopEndTime() const { return shopEndTime_; }
    // The shop manager keeps the bought counts current.
    void autoAddShopGoodsRealNum(uint16_t shopId, uint16_t goodsId, int16_t count);
    void updateShopGoodsRealNum(uint16_t shopId, uint16_t goodsId, int32_t count);

    void cs_goldenegg_open() { send(GoldenEggOpen{}); }
    void cs_goldenegg_roleinfo() { send(GoldenEggRoleInfo{}); }
    void cs_goldenegg_shop() { send(GoldenEggShop{}); }
    void cs_goldenegg_smash();

private:
    void sc_goldenegg_smash(const GoldenEggSmashResult& reply);
    void sc_goldenegg_shop(const GoldenEggShopReply& reply);

    /// Empty for any other shop than the two.
    std::span<Zan_ShopGoodsItem> goodsOf(uint16_t shopId);

    GoldenEggOpenReply phase_;
    GoldenEggPoints points_;
    RewardValues rewardArray_;
    uint32_t hammer_ = 0;
    /// In the order they were switched on.
    std::vector<uint32_t> useItems_;
    std::vector<Zan_ShopGoodsItem> eggShop_;
    std::vector<Zan_ShopGoodsItem> scoreShop_;
    int64_t lastGain_ = 0;
    int32_t shopEndTime_ = 0;
};
