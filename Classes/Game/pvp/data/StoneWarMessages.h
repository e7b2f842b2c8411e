// The records and messages of the stone war. The windows show the texts of the result codes.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/player/data/Vey_RewardView.h"

/// The player's chips of one stone.
struct StoneChips {
    /// The stone's item id, which is also that of its compose template.
    uint32_t targetID = 0;
    /// Of the template's four materials. Chip positions count from 1.
    std::array<uint16_t, 4> counts{};

    // Looks at the counts alone: an entry with a stone's id but no chips is empty.
    bool isEmpty() const { return counts == decltype(counts){}; }
    void fields(auto& io) { io(targetID, counts); }
};

// The numbers run against the chance, high being 1 and low 3, so do not compare them to find the
// better one.
enum class PlunderChance : uint16_t { none = 0, high = 1, middle = 2, low = 3 };

struct FightTarget {
    uint32_t roleID = 0;
    bool isMale = false;
    uint16_t level = 0;
    std::string roleName;
    uint8_t title = 0;
    uint32_t head = 0;
    uint64_t fightPower = 0;
    PlunderChance probabilityType = PlunderChance::none;
    /// Only robots can be fought ten times in a row.
    bool robot = false;

    void fields(auto& io) {
        io(roleID, isMale, level, roleName, title, head, fightPower, probabilityType, robot);
    }
};

using StoneInfo = EmptyMessage<10901>;

struct StoneInfoReply {
    static constexpr MessageId id = 10902;
    bool isOpen = false;
    uint32_t protectEndTime = 0;
    uint16_t restAttackTimes = 0;
    uint16_t maxAttackTimes = 0;
    uint32_t nextRestTime = 0;
    uint16_t restProtectTimes = 0;
    std::vector<StoneChips> stones;
    // offersTenFights takes a level of 0 or less as no offer at all.
    int16_t tenFightUnlockLv = 0;

    void fields(auto& io) {
        io(isOpen, protectEndTime, restAttackTimes, maxAttackTimes, nextRestTime, restProtectTimes);
        // Continues the same message: the stones follow directly on restProtectTimes, so the two
        // calls cannot change places.
        io(stones, tenFightUnlockLv);
    }
};

// Refreshes two fields of StoneInfoReply; the maximum is not sent again.
struct PlunderAttackTimesUpdate {
    static constexpr MessageId id = 10945;
    uint16_t restAttackTimes = 0;
    uint32_t nextRestTime = 0;
    void fields(auto& io) { io(restAttackTimes, nextRestTime); }
};

struct PlunderCompose {
    static constexpr MessageId id = 10934;
    uint32_t stoneID = 0;
    void fields(auto& io) { io(stoneID); }
};

struct PlunderComposeResult {
    static constexpr MessageId id = 10935;
    uint8_t result = 0;
    std::vector<StoneChips> stones;
    void fields(auto& io) {
        io(result);
        // On a failure the list stays empty, which does not mean that the player has no chips
        // left. Take it over only after result 1.
        if (result == 1) io(stones);
    }
};
inline constexpr ResultText plunderComposeFailures[] = {
    {2, TextId{"50000010"}},
    {3, TextId{"50000032"}},
    {4, TextId{"50000026"}},
};

using PlunderUseProtect = EmptyMessage<10941>;
using PlunderUseProtectResult = ResultMessage<10942>;
// Code 1 has its own text, and otherResult supplies the one for the remaining codes.
inline constexpr ResultText plunderProtectTexts[] = {{1, TextId{"50000027"}},
                                                     {otherResult, TextId{"50000028"}}};

using PlunderBuyAttackTime = EmptyMessage<10943>;

struct PlunderBuyAttackTimeResult : ResultMessage<10944> {
    // These codes have no table of texts, because showBuyAttackTimeResult answers some of them
    // with an offer to recharge.
    enum : uint8_t { bought = 1, tooFewDiamonds = 2, limitReached = 3 };
};

// Plundering.

struct PlunderGetTarget {
    static constexpr MessageId id = 10936;
    uint32_t stoneID = 0;
    uint32_t position = 0;
    // Both fields are 32 bits wide here but narrower in PlunderAttack. The widths belong to each
    // message's layout, so the types cannot be unified.
    void fields(auto& io) { io(stoneID, position); }
};

struct PlunderGetTargetResult {
    static constexpr MessageId id = 10937;
    uint8_t result = 0;
    std::vector<FightTarget> targets;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(targets);
    }
};
inline constexpr ResultText plunderTargetFailures[] = {
    {2, TextId{"50000011"}},
    {3, TextId{"50000012"}},
    {4, TextId{"50000013"}},
};

// One fight and a series of ten send the same fields and differ in the id alone.
template <MessageId Id>
struct PlunderAttack {
    static constexpr MessageId id = Id;
    uint32_t roleID = 0;
    uint16_t stoneID = 0;
    uint8_t position = 0;
    void fields(auto& io) { io(roleID, stoneID, position); }
};
using PlunderFight = PlunderAttack<10939>;
using PlunderFightTen = PlunderAttack<10946>;

/// What a player who has run out of attacks may buy.
struct PlunderTimesOffer {
    uint16_t times = 0;
    uint16_t price = 0;
    uint16_t purchasesLeft = 0;
    // All three are of one type, so a changed order would go unnoticed by the compiler and mix up
    // price and times.
    void fields(auto& io) { io(times, price, purchasesLeft); }
};

struct PlunderFightResult {
    static constexpr MessageId id = 10940;
    enum : uint8_t { fought = 1, noAttacksLeft = 2 };
    uint8_t result = 0;
    /// One, if the fight took place.
    std::vector<sc_fight> fights;
    /// 0 when no chip was won; the position may then be missing.
    uint16_t wonStoneID = 0;
    // Can be missing because it is the last field of its case. Check wonStoneID and this before
    // using the position.
    std::optional<uint8_t> wonPosition;
    PlunderTimesOffer offer;

    void fields(auto& io) {
        io(wire::Unused{4}, result);
        if (result == fought) io(fights, wonStoneID, wire::Unused{6}, wonPosition);
        // The fights come in this case too and have to be read to reach the offer behind them.
        if (result == noAttacksLeft) io(fights, wire::Unused{2}, offer);
    }
};

struct PlunderFightTenResult {
    static constexpr MessageId id = 10947;
    enum : uint8_t { fought = 1, noAttacksLeft = 2 };
    uint8_t result = 0;
    /// One for each fight, as are the rewards.
    std::vector<uint8_t> outcomes;
    uint16_t wonStoneID = 0;
    // Not optional, unlike in PlunderFightResult, because the rewards follow it. Positions count
    // from 1, so 0 is no chip.
    uint8_t wonPosition = 0;
    std::vector<Vey_RewardView> rewards;
    PlunderTimesOffer offer;

    void fields(auto& io) {
        io(wire::Unused{4}, result);
        if (result == fought) io(outcomes, wonStoneID, wire::Unused{6}, wonPosition, rewards);
        // The offer is filled in this case alone; after a series that was fought it stays all
        // zeros.
        if (result == noAttacksLeft) io(outcomes, wire::Unused{2}, offer);
    }
};

// Code 10 has to stay last, since the table for the series is cut by dropping the final entry: 7
// of these 8 remain.
inline constexpr ResultText plunderFightFailures[] = {
    {3, TextId{"50000018"}}, {4, TextId{"50000019"}}, {5, TextId{"50000020"}}, {6, TextId{"50000021"}},
    {7, TextId{"50000022"}}, {8, TextId{"50000023"}}, {9, TextId{"50000031"}}, {10, "操作台频繁了，请稍候"},
};
/// The series lacks the last of those.
inline constexpr ResultTexts plunderFightTenFailures =
    ResultTexts(plunderFightFailures).first(std::size(plunderFightFailures) - 1);
