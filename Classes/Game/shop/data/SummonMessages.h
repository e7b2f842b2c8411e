// The messages that draw from the three summon boxes; the bag's boxes, which the shop's manager opens too.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/items/data/BoxMessages.h"
#include "Game/player/data/Vey_RewardView.h"
#include "Game/ui/data/SummonAgain.h"

inline constexpr int32_t trainerEquipmentBoxId = 24100;

enum class FreeDrawKind : uint8_t { monster = 1, equipment = 2, trainerEquipment = 100 };

constexpr FreeDrawKind freeDrawKindOf(SummonBox box) {
    constexpr FreeDrawKind kinds[] = {FreeDrawKind::monster, FreeDrawKind::equipment,
                                      FreeDrawKind::trainerEquipment};
    return kinds[static_cast<size_t>(box)];
}

struct BoxShop {
    static constexpr MessageId id = 12003;
    int32_t boxID = 0;
    DrawKind drawType{};
    void fields(auto& io) { io(boxID, drawType); }
};

using BoxFreeOpen = ValueMessage<12017, FreeDrawKind>;

struct DrawnRewards {
    uint8_t result = 0;
    Vey_RewardView rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rewards);
    }
};

using BoxShopResult = RecordMessage<12004, DrawnRewards>;
using BoxFreeOpenResult = RecordMessage<12018, DrawnRewards>;

inline constexpr uint8_t freeDrawNotReady = 2;
inline constexpr ResultText boxFreeOpenFailures[] = {
    {freeDrawNotReady, TextId{"20000220"}},
    {otherResult, TextId{"20000200"}},
};

/// What a box's draws cost, in diamonds.
struct SummonPrices {
    uint16_t ID = 0;
    int32_t cost1 = 0;
    int32_t cost10 = 0;
    /// Whether the discount runs.
    bool isOpenActivity = false;
    /// The per cent of the usual price that is left.
    int32_t discount = 0;
    int32_t endtime = 0;
    void fields(auto& io) { io(ID, cost1, cost10, isOpenActivity, discount, endtime); }
};

struct SummonCounts {
    /// Draws until the guaranteed reward.
    int32_t needCallTimes = 0;
    /// The box's ticket, and how many a draw takes.
    int32_t itemID = 0;
    int32_t itemCount = 0;
};

using BoxShopInfo = EmptyMessage<12007>;
using BoxShopInfoReply = ValueMessage<12008, std::vector<SummonPrices>>;

using BoxGetSpiritEquipCount = EmptyMessage<12011>;

struct BoxGetSpiritEquipCountReply {
    static constexpr MessageId id = 12012;
    std::array<SummonCounts, summonBoxCount> boxes;
    void fields(auto& io) {
        auto& [monster, equipment, trainer] = boxes;
        io(monster.needCallTimes, equipment.needCallTimes);
        io(monster.itemID, monster.itemCount, equipment.itemID, equipment.itemCount);
        io(trainer.needCallTimes, trainer.itemID, trainer.itemCount);
    }
};

using BoxFreeInfo = EmptyMessage<12015>;

struct BoxFreeInfoReply {
    static constexpr MessageId id = 12016;
    /// Server time of each box's last free draw.
    std::array<uint32_t, summonBoxCount> lastTimes{};
    uint32_t interval = 0;
    void fields(auto& io) { io(lastTimes, interval); }
};

/// A surprise reward, which the player's next PVP window shows.
struct BoxMysteryNotice {
    static constexpr MessageId id = 12019;
    std::string title;
    std::string content;
    Vey_RewardView rewards;
    void fields(auto& io) { io(title, content, rewards); }
};
