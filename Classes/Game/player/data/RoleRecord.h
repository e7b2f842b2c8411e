// The trainer as the server sends it at login; pushes keep it current from then on.
#pragma once

#include <cstdint>
#include <string>

#include "Game/player/data/Currency.h"

namespace Sex {
inline constexpr uint8_t male = 1;
inline constexpr uint8_t female = 2;
}  // namespace Sex

/// What diamonds buy a limited number of times a day.
enum class kBuyTimesType : uint8_t {
    none = 0,
    energy = 1,
    discovery = 2,
    pvp = 3,
    plunder = 4,
    coin = 5,
    talentStudy = 7,
    teamPk = 8,
};

/// Tries that play uses up, the server restores over time, and diamonds refill.
struct DailyCounter {
    uint16_t left = 0;
    /// Purchases made today.
    uint16_t buyTimes = 0;
    /// The server time of the next try that comes by itself.
    uint32_t nextTime = 0;
};

/// A switch that is on only when its byte is exactly 1.
struct OneIsYes {
    uint8_t code = 0;

    bool yes() const { return code == 1; }
    void fields(auto& io) { io(code); }
};

struct RoleRecord {
    uint32_t uid = 0;
    std::string name;
    uint8_t sex = 0;
    std::string description;
    uint32_t clan = 0;
    uint16_t level = 0;
    /// Cumulative.
    uint64_t exp = 0;
    uint8_t title = 0;
    /// 0, or a template id plus ten million times a shape.
    uint32_t head = 0;
    uint8_t vipLevel = 0;
    /// Diamonds bought so far, on which the VIP level rests.
    int32_t goldPay = 0;
    /// A bit for each recharge offer that has been bought.
    uint32_t payInfoId = 0;

    int32_t coin = 0;
    int32_t reputation = 0;
    int32_t gold = 0;
    int32_t goldBonus = 0;
    int32_t goldUsed = 0;
    uint32_t unionCoin = 0;
    uint32_t resolveCoin = 0;
    uint32_t honor = 0;
    uint32_t pvpPoint = 0;
    uint32_t homelandPoint = 0;

    DailyCounter energy{.left = 200};
    DailyCounter discovery;
    DailyCounter pvp;
    DailyCounter plunder;
    DailyCounter teamPk;
    uint16_t coinBuyTimes = 0;
    int16_t talentStudyBuyTimes = 0;
    uint8_t randomPvpTimes = 0;
    uint8_t singlePvpTimes = 0;
    uint16_t challengeGodTimes = 0;
    uint16_t challengePayTimes = 0;
    uint8_t worldKingLeftTimes = 0;
    uint32_t worldKingRestoreTimes = 0;

    /// Exploration positions unlocked.
    uint8_t encounterFreeNum = 0;
    OneIsYes pvpPush;
    OneIsYes nightMute;
    uint8_t weiboCount = 0;
    uint32_t lastWeiXinShareSec = 0;
    bool pveHasFailed = false;

    // In three runs, because the client acts on how far a short record goes.
    void fields(auto& io) {
        identityFields(io);
        requiredFields(io);
        trailingFields(io);
    }

    void identityFields(auto& io) { io(uid, name); }

    void requiredFields(auto& io) {
        io(sex, description, clan, level, exp, coin, reputation, gold, goldBonus, goldUsed, vipLevel,
           goldPay);
        io(energy.left, energy.buyTimes, energy.nextTime, discovery.left, discovery.nextTime);
        io(pvp.left, plunder.left, randomPvpTimes, singlePvpTimes, title, encounterFreeNum, pvpPush,
           nightMute);
        io(discovery.buyTimes, pvp.buyTimes, plunder.buyTimes, coinBuyTimes, weiboCount);
        io(pvp.nextTime, plunder.nextTime, challengeGodTimes, challengePayTimes, lastWeiXinShareSec);
        io(head, payInfoId, pveHasFailed);
    }

    void trailingFields(auto& io) {
        io(worldKingLeftTimes, worldKingRestoreTimes, unionCoin, talentStudyBuyTimes, resolveCoin, honor);
        io(pvpPoint, teamPk.left, teamPk.buyTimes, teamPk.nextTime, homelandPoint);
    }

    /// What can be spent: bought and bonus diamonds together.
    int64_t diamonds() const { return int64_t{gold} + goldBonus; }
    /// Of diamonds, the bought ones alone. 0 for a currency that is not kept here.
    int64_t amountOf(Currency currency) const;

    /// Null for the kinds that refill no counter.
    DailyCounter* counter(kBuyTimesType kind);
    int buyTimes(kBuyTimesType kind) const;
    void setBuyTimes(kBuyTimesType kind, uint16_t times);
};
