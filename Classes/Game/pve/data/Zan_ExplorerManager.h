// The adventure: the encounters that the player holds, their dungeons, and the two encounter shops.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/player/data/ShopMessages.h"
#include "Game/pve/data/ExploreMessages.h"
#include "Game/pve/data/Zan_DungeonData.h"
#include "Game/pve/data/Zan_ExplorerData.h"

class Zan_ExplorerManager : public Singleton<Zan_ExplorerManager>, public MessageListener {
public:
    Zan_ExplorerManager();

    // Encounters. A record lives as long as the manager, whether or not the player holds it.

    /// Those that the player holds, the newest last.
    const std::vector<const Zan_ExplorerData*>& getExplorerArray() const { return held_; }
    const Zan_ExplorerData* getExplorerDataByID(uint16_t chapterId) const;
    const Zan_ExplorerData* getExplorerInAllDataByID(uint16_t chapterId) { return findRecord(chapterId); }
    /// Also takes back its notices. Answers whether it had dungeons.
    bool removeExplorerByChapterId(uint16_t chapterId);
    /// Has the player warned shortly before the encounter closes.
    static void addTip(const Zan_ExplorerData& encounter);

    bool initDungeonsByChapterID(uint16_t chapterId);
    /// Null until they have been read.
    const std::vector<Zan_ExpDungeonData>* getDungeonArrayByChapterID(uint16_t chapterId) const;
    bool removeDungeonsByChapterID(uint16_t chapterId);

    uint8_t getAutoExplorerVipLimit() const { return limits_.autoVip; }
    uint16_t getAutoExplorerLevelLimit() const { return limits_.autoLevel; }
    uint8_t getOneKeyExplorerVipLimit() const { return limits_.oneKeyVip; }
    uint16_t getOneKeyExplorerLevelLimit() const { return limits_.oneKeyLevel; }
    /// What the last one-key exploration paid; empty before the first.
    const Zan_RewardData& getExploreAllReward() const { return exploreAllReward_; }

    void cs_explore_one() { send(ExploreOne{}); }
    void cs_explore_all() { send(ExploreAll{}); }
    void cs_explore_list() { send(ExploreList{}); }
    void cs_explore_auto_explore_check() { send(ExploreAutoExploreCheck{}); }
    void cs_explore_dungeon_list(uint16_t chapterId) { send(ExploreDungeonList{chapterId}); }
    void cs_explore_challenge_encounter(uint16_t dungeonId) { send(ExploreChallengeEncounter{dungeonId}); }
    void cs_explore_giveup_encounter(uint16_t chapterId) { send(ExploreGiveupEncounter{chapterId}); }
    void cs_explore_encounter_pass_reward(uint16_t chapterId) { send(ExploreEncounterPassReward{chapterId}); }

    // The window that sent the request listens for these two, and hands them over.

    /// A refusal opens a box, so remove the wait first.
    void sc_explore_one(const ExploreOneResult& reply);
    void sc_explore_challenge_encounter(const ExploreChallengeReply& reply);

    // The shops. Each is null until its goods have arrived.

    const Zan_ExplorerShop* getGerShop() const { return openShop(Zan_ExplorerShop::monsterShopId); }
    const Zan_ExplorerShop* getItemShop() const { return openShop(Zan_ExplorerShop::itemShopId); }

    void cs_shop_buy_num() { send(ShopBuyNum{}); }
    void cs_shop_encounter() { send(ShopEncounter{}); }
    void cs_shop_refresh(uint16_t shopId) { send(ShopRefresh{shopId}); }
    void cs_shop_buy(uint16_t shopId, uint16_t sellId, uint8_t count);

private:
    void sc_explore_list(const ExploreListReply& reply);
    void sc_explore_dungeon_list(const ExploreDungeonListReply& reply);
    void sc_explore_delete_encounter(const ExploreDeleteEncounter& push);
    void sc_explore_encounter_pass_reward(const ExploreEncounterPassRewardResult& reply);
    void sc_explore_all(const ExploreAllResult& reply);

    Zan_ExplorerData* findRecord(uint16_t chapterId);
    void hold(const EncounterEntry& entry);
    void letGo(uint16_t chapterId);

    void listenToShops();
    void sc_shop_buy_num(const ShopBuyNumReply& reply);
    void sc_shop_buy(const ShopBuyResult& reply);
    void sc_shop_encounter(const ShopEncounterReply& reply);
    void sc_shop_new(const ShopNew& push);
    void sc_shop_refresh(const ShopRefreshResult& reply);
    void sc_shop_auto_refresh(const ShopAutoRefresh& push) { fillShop(push); }

    const Zan_ExplorerShop* openShop(uint16_t chapterId) const;
    /// By the id that the shop messages use.
    Zan_ExplorerShop* findOpenShop(uint16_t shopId) const;
    /// False when the list is another shop's.
    bool fillShop(const RolledShopList& list);

    AdventureTable table_ = AdventureTable::load();
    std::vector<const Zan_ExplorerData*> held_;
    std::map<uint16_t, std::vector<Zan_ExpDungeonData>> dungeons_;
    ExploreLimits limits_;
    Zan_RewardData exploreAllReward_;
    /// By their ids in the adventure table.
    std::map<uint16_t, Zan_ExplorerShop*> openShops_;
    std::optional<ShopBuy> purchaseInFlight_;
};
