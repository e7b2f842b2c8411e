// The messages that make an item stronger: levels, ranks, feeding and enchanting.
#pragma once

#include "Game/items/data/ItemMessages.h"
#include "Game/player/data/Vey_RewardView.h"

// Levels.

template <MessageId Id>
struct ItemReinforceRequest {
    // The id is the only difference between reinforcing once and reinforcing to the maximum, so
    // both requests share these fields and their order.
    static constexpr MessageId id = Id;
    uint64_t itemUid = 0;
    uint64_t ownerUid = 0;
    void fields(auto& io) { io(itemUid, ownerUid); }
};
using ItemReinforce = ItemReinforceRequest<10620>;
using ItemMaxReinforce = ItemReinforceRequest<10622>;

struct ItemReinforceResult {
    static constexpr MessageId id = 10621;
    uint8_t result = 0;
    uint64_t itemUid = 0;
    uint16_t level = 0;
    void fields(auto& io) {
        io(result);
        // The fields after the result exist on the wire only for a success; reading them after a
        // failure would run past the end of the message.
        if (result == itemResultOk) io(itemUid, level);
    }
};

struct ItemMaxReinforceResult {
    static constexpr MessageId id = 10623;
    uint8_t result = 0;
    uint64_t itemUid = 0;
    /// Each level that was reached, in order.
    std::vector<uint16_t> levels;
    void fields(auto& io) {
        io(result);
        // Since the levels come in order, the last one is where the item ends.
        if (result == itemResultOk) io(itemUid, levels);
    }
};

inline constexpr ResultText itemReinforceFailures[] = {
    {2, "金币不足"},
    {3, "装备等级大于等于训练师等级"},
    {4, "该装备不存在"},
    {5, "未知错误"},
    {6, "该装备不能强化"},
    {9, "徽章不足"},
    {10, "当前装备已经满级，无法继续强化！"},
};

// Ranks.

struct ItemUpdateRank {
    // Carries no result byte, unlike the replies around it: the rank and the time are simply the
    // new state of the item.
    static constexpr MessageId id = 10624;
    uint64_t itemUid = 0;
    uint8_t rank = 0;
    uint32_t rankOverTime = 0;
    void fields(auto& io) { io(itemUid, rank, rankOverTime); }
};

struct ItemUpRank {
    static constexpr MessageId id = 10625;
    uint64_t mainUid = 0;
    uint64_t materialUid = 0;
    uint64_t mainOwnerUid = 0;
    uint64_t materialOwnerUid = 0;
    // The order is both items first, then both owners. All four are plain 64-bit numbers, so a
    // swapped pair would still compile and would name the wrong item or owner.
    void fields(auto& io) { io(mainUid, materialUid, mainOwnerUid, materialOwnerUid); }
};

struct ItemUpRankResult {
    static constexpr MessageId id = 10626;
    uint8_t result = 0;
    uint64_t mainUid = 0;
    uint64_t materialUid = 0;
    // Level first, then rank. Even a success may come without the pair, so test it before reading.
    std::optional<std::pair<uint16_t, uint8_t>> levelAndRank;
    void fields(auto& io) {
        io(result);
        if (result == itemResultOk) io(mainUid, materialUid, levelAndRank);
    }
};

inline constexpr ResultText itemUpRankFailures[] = {
    {2, "升品失败,装备已达到最高品阶."},
    {3, "升品失败,主道具不存在."},
    {4, "升品失败,材料道具不存在."},
    {5, "升品失败,不同道具不能吞噬."},
    {6, "升品失败,金币不足."},
    {7, "升品失败,非装备不能升品."},
    {8, "升品失败,未知错误."},
    {9, "升品失败,徽章不足."},
    {10, "升品失败,完美精炼过的装备不能当作材料."},
};

/// Takes a piece back by one rank.
struct ItemDownRank {
    static constexpr MessageId id = 10660;
    uint64_t uid = 0;
    /// 0 for a piece in the bag.
    uint64_t wearer = 0;
    void fields(auto& io) { io(uid, wearer); }
};

struct ItemDownRankResult {
    static constexpr MessageId id = 10661;
    // Success is tested against this value and not against itemResultOk; the failure codes below
    // start at 2.
    static constexpr uint8_t done = 1;
    uint8_t result = 0;
    Vey_RewardView refund;
    uint64_t uid = 0;
    uint8_t rank = 0;
    void fields(auto& io) {
        io(result);
        // The order of this call is the order on the wire: the refund precedes the uid and the
        // rank.
        if (result == done) io(refund, uid, rank);
    }
};

inline constexpr ResultText itemDownRankFailures[] = {
    {2, "装备品阶为0"},
    {3, "没有这个装备"},
    {4, "消耗品不足"},
    {5, "道具类型不符合"},
};

// Feeding one item with others.

template <MessageId Id>
struct ItemFeedRequest {
    // Three kinds of feeding share this layout: one item, its owner and the uids of what it
    // consumes. Only the id tells them apart.
    static constexpr MessageId id = Id;
    uint64_t itemUid = 0;
    uint64_t ownerUid = 0;
    std::vector<uint64_t> materials;
    void fields(auto& io) { io(itemUid, ownerUid, materials); }
};
using ItemEat = ItemFeedRequest<10633>;
using StoneEat = ItemFeedRequest<10642>;
using ItemPftUprank = ItemFeedRequest<10662>;

struct ItemEatResult {
    static constexpr MessageId id = 10634;
    uint8_t result = 0;
    uint64_t itemUid = 0;
    uint8_t rank = 0;
    uint16_t exp = 0;
    void fields(auto& io) {
        io(result);
        if (result == itemResultOk) io(itemUid, rank, exp);
    }
};

inline constexpr ResultText itemEatFailures[] = {
    {4, "该宝物已满阶"},
    {5, "数据不存在"},
    {otherResult, "被精炼宝物中有已装备宝物"},
};

struct StoneEatResult {
    static constexpr MessageId id = 10643;
    uint8_t result = 0;
    BagItemRecord rune;
    void fields(auto& io) {
        io(result);
        // The bag form of a record has a count but neither wearer nor position, so these two
        // follow it separately. WornItemRecord could not stand in for it, as it has them in the
        // middle and no count.
        if (result == itemResultOk) io(rune, rune.itemGerID, rune.itemPos);
    }
};

inline constexpr ResultText stoneEatFailures[] = {
    {2, "被吞噬符文中有已上阵符文"}, {3, "被吞噬符文数量不正确"},
    {4, "被吞噬符文在背包里找不到"}, {5, "该符文不存在"},
    {6, "该符文经验已满"},           {7, "未知原因"},
    {8, "经验卡牌不能吞噬其他卡牌"}, {otherResult, "不能吞噬家园守护神"},
};

struct ItemPftUprankResult {
    static constexpr MessageId id = 10663;
    uint8_t result = 0;
    uint8_t rank = 0;
    uint64_t itemUid = 0;
    std::vector<uint64_t> consumed;
    void fields(auto& io) {
        io(result);
        // The rank goes before the uid here, whereas ItemEatResult sends the uid first.
        if (result == itemResultOk) io(rank, itemUid, consumed);
    }
};

inline constexpr ResultText itemPftUprankFailures[] = {
    {2, "升品失败,没找到主道具."},         {3, "升品失败,没找打材料道具."}, {4, "升品失败,材料道具已经升品"},
    {5, "升品失败,完美精炼已满级."},       {6, "升品失败,消耗品不足."},     {7, "升品失败,不满足升品条件."},
    {8, "升品失败,该道具已无法继续升品."},
};

// Enchanting.

struct ItemEnchant {
    static constexpr MessageId id = 10655;
    uint8_t kind = 0;
    uint64_t ownerUid = 0;
    uint64_t itemUid = 0;
    // The owner goes before the item, the reverse of the reinforce and feed requests. Both are
    // 64-bit numbers, so the compiler would not notice an exchange.
    void fields(auto& io) { io(kind, ownerUid, itemUid); }
};

struct ItemEnchantResult {
    static constexpr MessageId id = 10656;
    uint8_t result = 0;
    // The worn form has no count, so itemNumber stays 0 in this record whatever the item had
    // before. Keep that in mind when copying the whole record over a stored one.
    WornItemRecord item;
    void fields(auto& io) {
        io(result);
        if (result == itemResultOk) io(item);
    }
};

inline constexpr ResultText itemEnchantFailures[] = {
    {2, TextId{"60000058"}}, {3, TextId{"60000059"}}, {4, TextId{"60000060"}},
    {5, TextId{"60000061"}}, {6, TextId{"60000062"}}, {7, TextId{"60000063"}},
};
