// The shops' goods with the player's bought counts, the summon boxes, and the rewards that wait to be
// shown. It tells no window of a change: they listen to the same replies, after it.
#pragma once

#include <deque>

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/player/data/ShopMessages.h"
#include "Game/shop/data/ShopTables.h"
#include "Game/shop/data/SummonMessages.h"
#include "Game/ui/PendingRequest.h"

struct Zan_ShopBoxTemplete : SummonPrices, SummonCounts {};

class Zan_ShopManager : public Singleton<Zan_ShopManager>, private MessageListener {
public:
    /// In ShopId::general: what resolving again costs.
    static constexpr uint16_t resolveGoodsId = 20031;

    Zan_ShopManager();

    // Goods. A look-up that misses gives null or an empty text.

    const Zan_ShopInfo* getShopInfoByID(uint16_t shopId) const;
    const Zan_MysterShopInfo& getMysteryShop() const { return mysteryShop_; }
    const Zan_MysterShopInfo& getUnionShop() const { return unionShop_; }
    const Zan_ShopGoodsItem* getShopGoodsItemByID(uint16_t goodsId) const;
    const Zan_ShopGoodsItem* getShopGoodsItemInShop(uint16_t shopId, uint16_t goodsId) const;
    /// Listed there and not sold out.
    bool shopGoodsCanBuy(uint16_t shopId, uint16_t goodsId) const;
    /// Not sold out, and open to the player's VIP level.
    static bool shopGoodsCanBuy(const Zan_ShopGoodsItem* goods);
    /// Whether the player holds at least the amount; false for a currency that no shop takes.
    static bool isEngouCost(Currency currency, int32_t amount);

    /// The purchase that awaits its reply; 0 when there is none.
    uint16_t getCurShopID() const { return purchase_.shopID; }
    uint16_t getCurGoodsID() const { return purchase_.goodsID; }

    void cs_shop_buy_num() { send(ShopBuyNum{}); }
    /// Says so instead when the goods are sold out.
    void cs_shop_buy(uint16_t shopId, uint16_t goodsId, uint8_t count);
    void buyResolveGoods() { cs_shop_buy(ShopId::general, resolveGoodsId, 1); }
    void cs_shop_encounter() { send(ShopEncounter{}); }
    void cs_shop_refresh(uint16_t shopId) { send(ShopRefresh{shopId}); }

    // The union shop.

    /// The price of a refresh.
    uint32_t getUnionCoinRefresh() const { return unionCoinRefresh_; }
    bool getIsBuyInUnionShop() const { return isBuyInUnionShop_; }
    void setIsBuyInUnionShop(bool inUnionShop) { isBuyInUnionShop_ = inUnionShop; }
    std::string getUnionShopGoodsSellPic(int32_t type) const { return sellType(type).sellPic; }
    std::string getUnionShopGoodsDesc(int32_t type) const { return sellType(type).sellName; }
    std::string getUnionShopGoodsResource(int32_t type) const { return sellType(type).resourcePath; }
    const std::vector<Vey_UnionShopInfo>& getUnionShopLimitInfos() const { return unionShopLimitInfos_; }
    const Vey_UnionShopInfo* getUnionShopGoodsFomeID(int8_t id) const;

    void cs_shop_family_limit_info() { send(ShopFamilyLimitInfo{}); }
    void cs_shop_family_lilmit_buy(int8_t id);

    // Summons.

    const Zan_ShopBoxTemplete& getBoxTemplete(SummonBox box) const { return boxTempletes_[indexOf(box)]; }
    /// 0 for a row that the table lacks.
    int32_t getShopBuyValue(int32_t type) const;
    /// Of the last draw that was asked for.
    DrawKind getLastBoxType() const { return lastDraw_.drawType; }
    int32_t getLastBoxID() const { return lastDraw_.boxID; }

    bool hasTicket(SummonBox box) const;
    bool hasBall() const { return hasTicket(SummonBox::monster); }
    bool hasStone() const { return hasTicket(SummonBox::equipment); }
    bool hasTrainerCoin() const { return hasTicket(SummonBox::trainerEquipment); }

    /// Server time of the box's last free draw.
    uint32_t getFreeTime(SummonBox box) const { return freeDraws_.lastTimes[indexOf(box)]; }
    void setFreeTime(SummonBox box, uint32_t time) { freeDraws_.lastTimes[indexOf(box)] = time; }
    uint32_t getInTerval() const { return freeDraws_.interval; }
    uint32_t getNextFreeTime(SummonBox box) const { return getFreeTime(box) + getInTerval(); }
    bool isFreeDrawReady(SummonBox box) const {
        return freeDrawReady(getFreeTime(box), getInTerval(), serverTime());
    }
    /// Strictly after its time, counted as the server counts, in 32 bits that may wrap.
    static bool freeDrawReady(uint32_t lastFree, uint32_t interval, uint32_t now) {
        return lastFree + interval < now;
    }

    void cs_box_shop(int32_t boxId, DrawKind kind);
    void cs_box_shop_info() { send(BoxShopInfo{}); }
    void cs_box_get_spirit_equip_count() { send(BoxGetSpiritEquipCount{}); }
    void cs_box_free_info() { send(BoxFreeInfo{}); }
    void cs_box_free_open(FreeDrawKind kind);

    // Boxes in the bag. An opening is under way from its request until its reply, or until it lets go.

    bool getIsClick() const { return opening_.pending(); }
    bool getIsInOpenItem() const { return opening_.pending(); }

    void cs_box_item(uint16_t itemType);
    void cs_box_item_multi(uint16_t itemType, uint8_t count);

    // Rewards that wait to be shown.

    /// Those of draws and single boxes gather, in wire order, until a window takes them.
    const RewardValues& getRewardArray() const { return rewardArray_; }
    RewardValues takeRewardArray() { return std::exchange(rewardArray_, {}); }
    /// Takes the first.
    std::optional<RewardTempleteValue> showRewardFromArray();
    /// Those of the last opening of several boxes.
    const RewardValues& getMultiRewardArray() const { return multiRewardArray_; }

    /// Those of all notices since the last removal; the texts are the latest notice's.
    const RewardValues& getMysteryBoxArray() const { return mysteryBoxArray_; }
    const std::string& getMysteryBoxTitle() const { return mysteryBoxTitle_; }
    const std::string& getMysteryBoxContent() const { return mysteryBoxContent_; }
    void removeMysteryBoxArray() { mysteryBoxArray_.clear(); }

private:
    static constexpr size_t indexOf(SummonBox box) { return static_cast<size_t>(box); }

    void sc_shop_buy_num(const ShopBuyNumReply& reply);
    void sc_shop_buy(const ShopBuyResult& reply);
    void sc_shop_encounter(const ShopEncounterReply& reply);
    void sc_shop_refresh(const ShopRefreshResult& reply);
    void sc_shop_auto_refresh(const ShopAutoRefresh& push) {
        const RolledShopList& list = push;
        replaceLists({&list, 1}, false);
    }
    void sc_shop_family_limit_info(const ShopFamilyLimitInfoReply& reply);
    void sc_shop_family_lilmit_buy(const ShopFamilyLimitBuyResult& reply);

    void listenToBoxes();
    void sc_box_item(const Partial<BoxItemResult>& reply);
    void sc_box_item_multi(const Partial<BoxItemMultiResult>& reply);
    void sc_box_shop(const BoxShopResult& reply);
    void sc_box_shop_info(const BoxShopInfoReply& reply);
    void sc_box_get_spirit_equip_count(const BoxGetSpiritEquipCountReply& reply);
    void sc_box_free_info(const BoxFreeInfoReply& reply) { freeDraws_ = reply; }
    void sc_box_free_open(const BoxFreeOpenResult& reply);
    void sc_box_mystery_notice(const BoxMysteryNotice& notice);

    Zan_ShopGoodsItem* findGoods(uint16_t shopId, uint16_t goodsId) const;
    /// As findGoods, without telling the log of goods that the shop does not list.
    Zan_ShopGoodsItem* listedGoods(uint16_t shopId, uint16_t goodsId) const;
    /// False for goods that the shop does not list.
    bool updateShopGoodsRealNum(const ShopBuyCount& bought);
    void autoAddShopGoodsRealNum(const ShopBuy& purchase);
    /// Each list goes to the union shop or to the mystery shop. With the check, a mystery list of another
    /// length than the shop's is logged, and stored all the same.
    void replaceLists(std::span<const RolledShopList> lists, bool sizeIsChecked);
    Vey_UnionShopGoodsSellType sellType(int32_t type) const;
    void keepDrawn(const Vey_RewardView& rewards);

    ShopTables tables_;
    Zan_MysterShopInfo mysteryShop_{{ShopId::mystery, "神秘商店"}};
    Zan_MysterShopInfo unionShop_{{ShopId::unionRolled, "公会商店"}};
    ShopBuy purchase_;
    /// Those of ours under way, oldest first.
    std::deque<ShopBuy> purchases_;
    /// A purchase of ours is out.
    PendingRequest buying_;
    bool isBuyInUnionShop_ = false;

    uint32_t unionCoinRefresh_ = 0;
    std::vector<Vey_UnionShopInfo> unionShopLimitInfos_;
    int8_t tempUnionShopID_ = 0;

    std::array<Zan_ShopBoxTemplete, summonBoxCount> boxTempletes_;
    BoxFreeInfoReply freeDraws_;
    /// The kinds of the free draws under way, oldest first.
    std::deque<FreeDrawKind> freeDrawsAsked_;
    BoxShop lastDraw_;
    PendingRequest opening_;
    uint8_t openBoxNum_ = 0;

    RewardValues rewardArray_;
    RewardValues multiRewardArray_;
    RewardValues mysteryBoxArray_;
    std::string mysteryBoxTitle_;
    std::string mysteryBoxContent_;
};
