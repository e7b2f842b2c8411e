// The VIP shop's activity: the entrance in the activity hub, and the goods of each VIP level that the
// server lists until the activity ends.
#pragma once

#include "Game/player/Vey_CommandActivaty.h"
#include "Game/player/view/entries/Vey_NodeSubActivatyEntry.h"
#include "Game/shop/data/VipShopMessages.h"

class Vey_NodeVIPShopEntry : public Vey_NodeSubActivatyEntry {
public:
    Vey_NodeVIPShopEntry() : Vey_NodeSubActivatyEntry(FunctionType::vipShop) {}
};

class Vey_VIPShopInterface : public Vey_CommandActivaty {
public:
    Vey_VIPShopInterface();

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    bool allowShow() override;
    void onLoadingScene() override { cs_activity_vip_shop(); }

    uint32_t getEndTime() const { return endTime_; }
    /// By VIP level, lowest first.
    const std::vector<p_activity_vip_shop>& getGoods() const { return goods_; }
    /// 0 without goods.
    uint8_t getMaxVip() const;
    std::vector<p_activity_vip_shop> getDetailByVip(uint8_t vip) const;
    const p_activity_vip_shop* getDetailByVipAndShell(uint8_t vip, uint8_t shell) const;
    const Zan_RewardData* getRewardDataByIndex(uint8_t vip, uint8_t shell) const;
    /// False, and the list left alone, for goods that are not listed or hold nothing.
    bool getBoxRewardInfoByIndex(std::vector<PropInfo>& contents, uint8_t vip, uint8_t shell) const;

    void cs_activity_vip_shop() { send(ActivityVipShop{}); }
    void cs_activity_vip_shop_buy(uint8_t vip, uint8_t shell);

private:
    void sc_activity_vip_shop(ActivityVipShopReply&& reply);
    void sc_activity_vip_shop_buy(const ActivityVipShopBuyResult& reply);
    /// By VIP level; those of one level in no particular order.
    void sortArray();
    p_activity_vip_shop* find(uint8_t vip, uint8_t shell);

    uint32_t endTime_ = 0;
    std::vector<p_activity_vip_shop> goods_;
    /// The goods of the buy that is out, looked up again when the reply comes: a new list may have come
    /// first.
    std::optional<ActivityVipShopBuy> pending_;
};
