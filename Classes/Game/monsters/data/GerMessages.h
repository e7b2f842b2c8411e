// The messages about owned monsters: the list and its changes, eating, rank-up, selling and awakening.
#pragma once

#include <functional>

#include "Common/text/ResultText.h"
#include "Game/monsters/data/GerData.h"

/// The result of every request here that went through.
inline constexpr uint8_t gerResultOk = 1;

using GerInfo = AnsweredBy<EmptyMessage<10401>, 10427>;

/// What the monster manager reads a list of monsters into: the store itself, each monster as soon as it
/// has arrived whole, where a list of thousands would otherwise be held whole first and then copied.
using GerStream = wire::Each<GerData, std::function<void(GerData&&)>>;

/// One page of the list. The server sends all pages unasked.
template <class Monsters = std::vector<GerData>>
struct GerInfoPage {
    static constexpr MessageId id = 10427;
    static constexpr MessageId pushId = 10402;
    uint8_t pageCount = 0;
    uint8_t page = 0;
    Monsters monsters;
    void fields(auto& io) { io(pageCount, page, monsters); }
};
using GerInfoReply = GerInfoPage<>;

struct GerUpdate {
    static constexpr MessageId id = 10405;
    uint64_t gerID = 0;
    uint16_t quallity = 0;
    uint16_t level = 0;
    uint32_t attack = 0;
    uint64_t hpMax = 0;
    uint64_t fightPower = 0;
    uint64_t exp = 0;
    uint64_t proMean = 0;
    std::vector<DemageRateUnit> rates;
    void fields(auto& io) { io(gerID, quallity, level, attack, hpMax, fightPower, exp, proMean, rates); }
};

using GerNew = RecordMessage<10406, GerData>;

template <class Monsters = std::vector<GerData>>
struct GerNewMonsters {
    static constexpr MessageId id = 10474;
    Monsters monsters;
    void fields(auto& io) { io(monsters); }
};
using GerNewList = GerNewMonsters<>;

struct GerUpdateExp {
    static constexpr MessageId id = 10421;
    uint64_t gerID = 0;
    uint64_t exp = 0;
    void fields(auto& io) { io(gerID, exp); }
};

template <MessageId Id>
struct GerIdsMessage {
    static constexpr MessageId id = Id;
    std::vector<uint64_t> gerIDs;
    void fields(auto& io) { io(gerIDs); }
};

using GerDel = GerIdsMessage<10430>;
/// After these a monster may be gone, unasked, from under an open window.
inline constexpr std::initializer_list<MessageId> gerRemovals{GerDel::id, GerInfoReply::id,
                                                              GerInfoReply::pushId};

using GerSell = GerIdsMessage<10414>;
using GerSellResult = ResultMessage<10415>;

// Eating

struct GerEat {
    static constexpr MessageId id = 10422;
    uint64_t eater = 0;
    std::vector<uint64_t> food;
    void fields(auto& io) { io(eater, food); }
};

struct GerEatResult {
    static constexpr MessageId id = 10423;
    uint8_t result = 0;
    std::optional<uint64_t> eater;
    void fields(auto& io) { io(result, eater); }
};

inline constexpr ResultText gerEatFailures[] = {
    {2, "被吞噬精灵有已上阵精灵"},
    {3, "被吞噬精灵超过数量了"},
    {4, "该精灵等级，大于或等于了训练师等级"},
    {5, "该精灵经验已满"},
    {6, "数据不存在"},
    {8, "经验卡牌不能吞噬其他卡牌"},
    {9, "不能吞噬炼金工厂守护神"},
    {10, "不能吞噬魔镜中的精灵"},
    {11, "不能升级魔镜中的精灵"},
    {otherResult, "未知原因"},
};

// Rank-up

struct GerUpRank {
    static constexpr MessageId id = 10424;
    uint64_t target = 0;
    /// 0 for the rank-up into the next form, which takes items.
    uint64_t material = 0;
    void fields(auto& io) { io(target, material); }
};

struct GerUpRankResult {
    static constexpr MessageId id = 10425;
    /// The one failure that is a toast.
    static constexpr uint8_t needsRebirth = 13;
    uint8_t result = 0;
    uint64_t target = 0;
    uint64_t material = 0;
    void fields(auto& io) {
        io(result);
        if (result == gerResultOk) io(target, material);
    }
};

inline constexpr ResultText gerUpRankFailures[] = {
    {2, "升品失败,精灵已达到最高品阶"},
    {3, "升品失败,主精灵不存在"},
    {4, "升品失败,被吞噬精灵不存在"},
    {5, "升品失败,不是同一种精灵,不能吞噬"},
    {6, "升品失败,金币不足"},
    {8, "升品失败,材料不足."},
    {9, "升品失败,不能跨阶升品"},
    {12, "炼金工厂守护神不能作为材料"},
    {GerUpRankResult::needsRebirth, "精灵需要转生"},
    {14, ""},
    {otherResult, "升品失败,请检查您的升品条件."},
};

// Awakening

template <MessageId Id>
struct AwakeSlotRequest {
    static constexpr MessageId id = Id;
    uint64_t gerID = 0;
    uint8_t slot = 0;
    void fields(auto& io) { io(gerID, slot); }
};

/// The skill that the server rolled for a slot.
template <MessageId Id>
struct AwakeRollResult {
    static constexpr MessageId id = Id;
    uint8_t result = 0;
    uint32_t skillID = 0;
    uint64_t gerID = 0;
    uint8_t slot = 0;
    void fields(auto& io) {
        io(result);
        if (result == gerResultOk) io(skillID, gerID, slot);
    }
};

using AwakeGer = AwakeSlotRequest<20601>;
using AwakeGerResult = AwakeRollResult<20602>;

inline constexpr ResultText awakeGerFailures[] = {
    {2, TextId{"60000068"}}, {3, TextId{"60000069"}}, {4, TextId{"60000070"}},
    {5, TextId{"60000071"}}, {6, TextId{"60000072"}},
};

using AwakeRecastGer = AwakeSlotRequest<20603>;
using AwakeRecastGerResult = AwakeRollResult<20604>;

inline constexpr ResultText awakeRecastFailures[] = {
    {2, TextId{"60000073"}},
    {3, TextId{"60000074"}},
    {4, TextId{"60000075"}},
};

using AwakeExchangeSkill = AwakeSlotRequest<20605>;

struct AwakeExchangeSkillResult {
    static constexpr MessageId id = 20606;
    uint8_t result = 0;
    uint64_t gerID = 0;
    uint8_t slot = 0;
    uint32_t skillID = 0;
    void fields(auto& io) {
        io(result);
        if (result == gerResultOk) io(gerID, slot, skillID);
    }
};

inline constexpr ResultText awakeExchangeFailures[] = {
    {2, TextId{"60000076"}},
    {3, TextId{"60000077"}},
    {4, TextId{"60000078"}},
    {5, TextId{"60000082"}},
};

using AwakeCancelSkill = AwakeSlotRequest<20608>;

struct AwakeCancelSkillResult {
    static constexpr MessageId id = 20609;
    uint8_t result = 0;
    uint64_t gerID = 0;
    uint8_t slot = 0;
    void fields(auto& io) {
        io(result);
        if (result == gerResultOk) io(gerID, slot);
    }
};

inline constexpr ResultText awakeCancelFailures[] = {
    {2, TextId{"60000079"}},
    {3, TextId{"60000080"}},
    {4, TextId{"60000081"}},
    {5, TextId{"60000082"}},
};
