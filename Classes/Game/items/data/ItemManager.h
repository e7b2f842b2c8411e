// The one store of the player's items, and the owner of the item messages. The tables' look-ups are in
// ItemTables, those of the owned items in ItemStore.
#pragma once

#include <deque>

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/items/data/DailyRewardMessages.h"
#include "Game/items/data/ItemDecomposeMessages.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/data/ItemStore.h"
#include "Game/player/data/Zan_DataManager.h"

class ItemManager : public Singleton<ItemManager>,
                    public ItemStore,
                    public Zan_DataManager,
                    private MessageListener {
public:
    ItemManager();

    // The bag.

    void cs_item_bag();
    void cs_item_equip();
    void cs_item_use_info();
    /// After a success the registered windows get the local message ItemUseResult::id.
    void cs_item_use(uint64_t itemUid, uint8_t count);
    /// Sells what is marked. The reply takes out what the request named, whatever is marked by then.
    void cs_item_sell();
    void cs_item_compound(uint16_t pieceTid);
    void cs_item_x_get(uint16_t targetTid, std::vector<uint64_t> materials);

    // Wearing.

    void cs_item_up_equip(uint64_t ownerUid, uint8_t position, uint64_t itemUid, uint64_t currentOwnerUid);
    void cs_item_down_equip(uint64_t uid, uint8_t position);
    void cs_item_auto_up_equip(uint64_t ownerUid, AutoEquipMode mode);

    // Growth. A request that looks up its item's owner is not sent when the item is gone.

    void cs_item_reinforce(uint64_t itemUid, uint64_t ownerUid);
    void cs_item_max_reinforce(uint64_t itemUid, uint64_t ownerUid);
    void cs_item_up_rank(uint64_t mainUid, uint64_t materialUid, uint64_t mainOwner, uint64_t materialOwner);
    void cs_item_pft_uprank(uint64_t itemUid, std::vector<uint64_t> materials);
    void cs_item_eat(uint64_t treasureUid, std::vector<uint64_t> materials);
    void cs_stone_eat(uint64_t runeUid, std::vector<uint64_t> materials);
    void cs_item_enchant(uint8_t kind, uint64_t ownerUid, uint64_t itemUid);

    /// The last reinforce: its item, and the levels gained at each step.
    uint64_t getEnhanceItemUid() const { return enhanceItemUid_; }
    const std::vector<uint16_t>& getEnhanceLevelList() const { return enhanceLevels_; }
    /// Whether the next max-reinforce reply keeps quiet about a failure.
    bool getbRemoveMessage() const { return quietMaxReinforce_; }
    void setbRemoveMessage(bool quiet) { quietMaxReinforce_ = quiet; }

    // Resolving.

    /// The reply counts here only while resolveSelection() is not empty.
    void cs_item_decompose(const std::vector<ResolveChoice>& choices);
    void cs_item_decompose_again();
    void cs_item_decompose_again_cost();
    void cs_item_decompose_by_money();
    void cs_item_decompose_by_money_cost();
    /// For a player whose diamonds do not pay a decompose by money.
    static void offerRechargeForResolve();

    uint64_t getDecomposeID() const { return decomposeId_; }
    /// The diamonds that a decompose by money costs.
    uint32_t getResolveCost() const { return resolveCost_; }
    /// What decomposing again costs.
    const RewardValues& getDecomposeAgainPreview() const { return decomposeAgainPreview_; }

    // The reward bar.

    void cs_daily_get_list();
    void cs_daily_draw(DailyRewardKind kind);

    const std::vector<DailyRewardValue>& getRewardStates() const { return rewardStates_; }
    /// The first of the kind, or null.
    const DailyRewardValue* getRewardState(DailyRewardKind kind) const;

private:
    void sc_item_bag(const ItemBagPage& page);
    void sc_item_equip(const ItemEquipReply& reply);
    void sc_item_new(const ItemNew& push);
    void sc_item_update(const ItemUpdate& push);
    void sc_item_delete_notify(const ItemDeleteNotify& push);
    void sc_item_use_info(const ItemUseInfoReply& reply);
    void sc_item_use(const ItemUseResult& reply);
    void sc_item_sell(const ItemSellResult& reply);
    void sc_item_compound(const ItemCompoundResult& reply);
    void sc_item_x_get(const ItemXGetResult& reply);

    void sc_item_up_equip(const ItemUpEquipResult& reply);
    void sc_item_down_equip(const ItemDownEquipResult& reply);
    /// Out of the slot of its monster or of the trainer, and back into the bag.
    void takeOff(const ItemData& item);

    void sc_item_reinforce(const ItemReinforceResult& reply);
    void sc_item_max_reinforce(const ItemMaxReinforceResult& reply);
    void sc_item_update_rank(const ItemUpdateRank& push);
    void sc_item_up_rank(const ItemUpRankResult& reply);
    void sc_item_pft_uprank(const ItemPftUprankResult& reply);
    void sc_item_down_rank(const ItemDownRankResult& reply);
    void sc_item_eat(const ItemEatResult& reply);
    void sc_stone_eat(const StoneEatResult& reply);
    void sc_item_enchant(const ItemEnchantResult& reply);
    void reachLevels(uint64_t itemUid, const std::vector<uint16_t>& levels);
    void overwrite(ItemData fresh);
    void consumeMaterial(uint64_t uid);
    void removeConsumedItems();

    void sc_item_decompose(const ItemDecomposeResult& reply);
    void sc_item_decompose_again(const ItemDecomposeAgainResult& reply);
    void sc_item_decompose_again_cost(const ItemDecomposeAgainCostReply& reply);
    void sc_item_decompose_by_money(const ItemDecomposeByMoneyResult& reply);
    void sc_item_decompose_by_money_cost(const ItemDecomposeByMoneyCostReply& reply);
    void finishDecompose(const ItemDecomposeOutcome& outcome, ResultTexts failures);

    void sc_daily_get_list(const Partial<DailyGetListReply>& reply);
    void sc_daily_draw(const DailyDrawResult& reply);

    /// Sent with the last eat or exchange request, whose reply does not name them.
    std::vector<uint64_t> consumedItems_;
    /// What each sale under way sells, oldest first.
    std::deque<std::vector<uint64_t>> sales_;
    uint64_t enhanceItemUid_ = 0;
    std::vector<uint16_t> enhanceLevels_;
    bool quietMaxReinforce_ = false;
    uint64_t decomposeId_ = 0;
    uint32_t resolveCost_ = 0;
    RewardValues decomposeAgainPreview_;
    std::vector<DailyRewardValue> rewardStates_;
};
