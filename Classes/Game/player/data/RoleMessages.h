// The messages about the trainer: the record, the pushes that update it, and the daily purchases.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/player/data/RoleRecord.h"

using RoleInfo = EmptyMessage<10101>;
using RoleInfoReply = RecordMessage<10102, RoleRecord>;

// Pushes of one value.

using RoleUpdateUnionCoin = ValueMessage<10104, uint32_t>;
using RoleUpdateLevel = ValueMessage<10107, uint16_t>;
using RoleUpdateExp = ValueMessage<10108, uint64_t>;
using RoleUpdateCoin = ValueMessage<10109, int32_t>;
using RoleUpdateReputation = ValueMessage<10110, int32_t>;
using RoleUpdateGold = ValueMessage<10111, int32_t>;
using RoleUpdateGoldBonus = ValueMessage<10112, int32_t>;
using RoleUpdateVipLevel = ValueMessage<10113, uint8_t>;
using RoleUpdateRandomPvpTimes = ValueMessage<10118, uint8_t>;
using RoleUpdateSinglePvpTimes = ValueMessage<10119, uint8_t>;
using RoleUpdateTitle = ValueMessage<10121, uint8_t>;
using RoleUpdateEncounterFreeNum = ValueMessage<10122, uint8_t>;
using RoleUpdateWeiboCount = ValueMessage<10123, uint8_t>;
using RoleUpdatePayInfo = ValueMessage<10131, uint32_t>;
using RoleUpdateHomeland = ValueMessage<10143, uint32_t>;
using RoleUpdatePvpPoint = ValueMessage<10179, uint32_t>;
using RoleUpdateHonor = ValueMessage<10187, uint32_t>;
using RoleUpdateResolveCoin = ValueMessage<10200, uint32_t>;

// Pushes of a counter.

template <MessageId Id>
struct RoleCounterUpdate {
    // The id is the template's parameter, so the counters share one layout while each remains a
    // type of its own that a handler can be chosen by.
    static constexpr MessageId id = Id;
    uint16_t left = 0;
    uint32_t nextTime = 0;
    void fields(auto& io) { io(left, nextTime); }
};

using RoleUpdateEnergy = RoleCounterUpdate<10114>;
using RoleUpdateDiscoveryTimes = RoleCounterUpdate<10115>;
using RoleUpdatePvpTimes = RoleCounterUpdate<10116>;
using RoleUpdatePlunderTimes = RoleCounterUpdate<10117>;
using RoleUpdateTeamPkTimes = RoleCounterUpdate<10160>;

// Not a RoleCounterUpdate: free and paid times come apart, and no next time comes with them. The
// two optional values may be absent, so test them before use.
struct RoleUpdateChallengeGodTimes {
    static constexpr MessageId id = 12702;
    uint16_t freeTimes = 0;
    uint16_t payTimes = 0;
    std::optional<uint8_t> gerPos;
    std::optional<uint8_t> price;
    void fields(auto& io) { io(freeTimes, payTimes, gerPos, price); }
};

// What the server has set up.

struct RoleBaseConfig {
    // Each maximum is a single byte, so neither can go past 255. Both are 0 until a reply fills
    // them.
    static constexpr MessageId id = 10186;
    uint8_t energyMax = 0;
    uint8_t discoveryTimesMax = 0;
    void fields(auto& io) { io(energyMax, discoveryTimesMax); }
};

using RoleSetting = EmptyMessage<10124>;
/// The rows of the settings window, in their order.
using RoleSettingReply = ValueMessage<10125, std::vector<uint8_t>>;

using RoleBuyCoinValue = EmptyMessage<10128>;
struct RoleBuyCoinValueReply {
    static constexpr MessageId id = 10129;
    uint32_t coins = 0;
    uint16_t multiBuyTimes = 0;
    void fields(auto& io) { io(coins, multiBuyTimes); }
};

using IsUnderExamin = EmptyMessage<10141>;
using IsUnderExaminReply = ValueMessage<10142, bool>;

using RoleTeamPkTimesInfo = EmptyMessage<10161>;
struct RoleTeamPkTimesInfoReply {
    static constexpr MessageId id = 10162;
    uint8_t timesOnce = 0;
    uint16_t limit = 0;
    // Indexed by the number of purchases already made, not by the number wanted. With prices 10
    // and 20 and one purchase made, the next one costs 20.
    std::vector<uint16_t> prices;
    void fields(auto& io) { io(timesOnce, limit, prices); }
};

using BattleWorld = EmptyMessage<10223>;
struct BattleWorldReply {
    static constexpr MessageId id = 10224;
    int16_t maxLevel = 0;
    int16_t n = 0;
    int16_t diff = 0;
    void fields(auto& io) { io(maxLevel, n, diff); }
};

using PlunderProtectTime = EmptyMessage<10949>;
struct PlunderProtectTimeReply {
    static constexpr MessageId id = 10950;
    // These defaults stand until a reply comes: protection from hour 0 to hour 10.
    int8_t startHour = 0;
    int8_t endHour = 10;
    void fields(auto& io) { io(startHour, endHour); }
};

using InviteInfo = EmptyMessage<11801>;
struct InviteInfoReply {
    static constexpr MessageId id = 11802;
    OneIsYes weiboBound;
    OneIsYes codeEntered;
    uint16_t invitedNum = 0;
    // Read whether or not a code was entered, unlike the name in InviteInputCodeResult, which
    // follows only an accepted code.
    std::string inviterName;
    uint16_t firstPayRewardNum = 0;
    void fields(auto& io) { io(weiboBound, codeEntered, invitedNum, inviterName, firstPayRewardNum); }
};

// Notifications.

enum class PushSwitch : uint8_t { none = 0, pvpPush = 1, nightMute = 2 };

// Serves both as a message and as the body nested in RolePushSettingResult. A field added or moved
// here therefore changes both layouts.
struct RolePushSetting {
    static constexpr MessageId id = 10150;
    PushSwitch kind = PushSwitch::none;
    uint16_t value = 0;
    void fields(auto& io) { io(kind, value); }
};

struct RolePushSettingResult {
    static constexpr MessageId id = 10151;
    uint8_t result = 0;
    RolePushSetting setting;
    void fields(auto& io) {
        io(result);
        // The setting follows only a success. After any other result it keeps its defaults, kind
        // none and value 0, so look at the result before applying it.
        if (result == 1) io(setting);
    }
};

using RoleChangeLocation = ValueMessage<10159, std::string>;
using RoleToken = ValueMessage<10180, std::string>;
using RoleTokenReply = EmptyMessage<10181>;

// Purchases.

/// The results of both kinds of purchase.
namespace BuyResult {
// These are the results that the code branches on by name. A purchase of several can also fail
// with 5, which has only a text, in roleMultiBuyFailures.
inline constexpr uint8_t bought = 1;
inline constexpr uint8_t tooFewDiamonds = 2;
inline constexpr uint8_t limitReached = 3;
inline constexpr uint8_t refused = 4;
}  // namespace BuyResult

using RoleBuyEnergy = ValueMessage<10105, kBuyTimesType>;

struct RoleBuyEnergyResult {
    static constexpr MessageId id = 10106;
    uint8_t result = 0;
    kBuyTimesType kind = kBuyTimesType::none;
    uint16_t left = 0;
    uint16_t buyTimes = 0;
    /// The multiplier of a coin purchase, which the money tree shows.
    std::optional<uint8_t> crit;
    // The kind comes with every result, since a refusal needs it too: explainLimit picks its text
    // by it. The counts and the multiplier follow only a purchase that went through, and are
    // otherwise left at 0 and empty.
    void fields(auto& io) {
        io(result, kind);
        if (result == BuyResult::bought) io(left, buyTimes, crit);
    }
};

struct RoleMultiBuyEnergy {
    static constexpr MessageId id = 10138;
    // The reply's id is 10140, not the number right after the request's as it is for
    // RoleBuyEnergy, so it is named here. It must stay equal to RoleMultiBuyEnergyResult::id.
    static constexpr MessageId answers[] = {10140};
    kBuyTimesType kind = kBuyTimesType::none;
    uint16_t count = 0;
    void fields(auto& io) { io(kind, count); }
};

/// One purchase of several: the coins that it gave and the multiplier that was rolled for it.
struct Vey_MultiBuyEnergy {
    // An element of the reply's list, so it has no message id of its own.
    int32_t value = 0;
    int16_t crit = 0;
    void fields(auto& io) { io(value, crit); }
};

struct RoleMultiBuyEnergyResult {
    static constexpr MessageId id = 10140;
    uint8_t result = 0;
    kBuyTimesType kind = kBuyTimesType::none;
    uint16_t buyTimes = 0;
    std::vector<Vey_MultiBuyEnergy> purchases;
    void fields(auto& io) {
        io(result, kind);
        // The unused part holds a place that no member keeps, where RoleBuyEnergyResult has its
        // `left`. Without it, buyTimes and the list after it would be read from the wrong
        // position.
        if (result == BuyResult::bought) io(wire::Unused{2}, buyTimes, purchases);
    }
};

// Keyed by the reply's result. There is no row for otherResult, so a result above 5 has no text
// here, unlike in giftRequestFailures.
inline constexpr ResultText roleMultiBuyFailures[] = {
    {2, TextId{"50000061"}},
    {3, TextId{"50000062"}},
    {4, TextId{"50000063"}},
    {5, TextId{"50000064"}},
};

using ExploreFree = EmptyMessage<10530>;
using ExploreFreeResult = ResultMessage<10531>;

// sc_explore_free looks up every result here, a success included, so leaving 1 without a row is
// what keeps a success from having a failure's text.
inline constexpr ResultText exploreFreeFailures[] = {{2, "钻石不足"}, {3, "不能再激活了"}};
