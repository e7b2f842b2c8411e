// The records of the activities that the server configures, of the energy gifts and of the emperor's sign-in.
#pragma once

#include <string>

#include "Common/net/Wire.h"
#include "Game/player/data/Zan_RewardData.h"

/// An item, currency or monster among a row's options or the player's choices.
struct p_item_view {
    static constexpr int monsterCount = -1;

    uint16_t typeID = 0;
    uint16_t level = 0;
    uint16_t rank = 0;
    int64_t count = 0;

    bool isGer() const { return count == monsterCount; }
    bool operator==(const p_item_view&) const = default;
};

/// One entry of what an exchange costs. Its amount may be 0.
struct Zan_EventReward {
    enum class Kind : uint8_t { none, coins, diamonds, reputation, roleExp, gerExp, item, monster };

    Kind kind = Kind::none;
    uint32_t num = 0;
    /// Of an item or a monster.
    uint16_t typeID = 0;

    void fields(auto& io) {
        io(kind);
        if (kind >= Kind::coins && kind <= Kind::gerExp) io(num);
        if (kind == Kind::item || kind == Kind::monster) io(typeID, wire::as<uint16_t>(num));
    }

    /// The template, or the item that stands for the currency; 0 for an unknown kind.
    uint16_t getItemType() const;
    bool getIsGer() const { return kind == Kind::monster; }
};

/// One row of an activity.
struct Zan_MoneyEevntUnit {
    uint16_t drawID = 0;
    std::string text;
    /// Negative for no limit.
    int16_t maxDrawTimes = 0;
    uint16_t alreadyDrawTimes = 0;
    /// How many draws the server allows now.
    uint16_t canDrawTimes = 0;
    Zan_RewardData reward;
    std::vector<Zan_EventReward> costs;
    /// How many options the player must pick; 0 when the row is drawn as a whole.
    uint8_t getNum = 0;
    /// In the order of picking.
    std::vector<p_item_view> chosen;

    void fields(auto& io) {
        io(drawID, text, maxDrawTimes, alreadyDrawTimes, canDrawTimes);
        io(reward.coin, reward.roleExp, reward.gerExp, reward.gold, reward.reputation);
        io(wire::counted<int16_t>(reward.items), wire::counted<int16_t>(reward.gers), costs, getNum);
    }

    /// The items and then the monsters of the reward, without its currencies.
    std::vector<p_item_view> getItemList() const;
    bool getItemChoose(int typeID, bool isGer) const;
    /// Adding does nothing unless the id is a currency's or an option's.
    void setItemChoose(int typeID, bool isGer, bool add);
    /// The choices as a draw request names them.
    Zan_RewardData chosenReward() const;
};

/// The tab of the activity hub.
enum class ActivityTab : uint16_t { common = 1, recharge, consumption };

/// What the list tells of an activity.
struct ActivityHeading {
    uint16_t activityID = 0;
    /// A frame of "btn_2.plist".
    std::string icon;
    std::string name;
    ActivityTab activityType{};

    void fields(auto& io) { io(activityID, icon, name, activityType); }
};

/// Decides the look of an activity's rows and what its running total counts. The server may send others.
enum class ActivityPage : uint8_t {
    exchange = 1,
    rechargeTotal,
    rewards,
    rechargeDays,
    itemExchange,
    diamondsSpent,
    rechargeCount,
};

/// What arrives when an activity is opened.
struct ActivityDetails {
    static constexpr int32_t endless = -1;

    ActivityPage type{};
    std::string description;
    std::vector<Zan_MoneyEevntUnit> units;
    int32_t startTime = 0;
    int32_t stopTime = 0;
    /// The player's running total.
    uint32_t typeValue = 0;

    void fields(auto& io) { io(type, description, units, startTime, stopTime, typeValue); }

    const std::vector<Zan_MoneyEevntUnit>& getUnitList() const { return units; }
    Zan_MoneyEevntUnit* getUnitByID(uint16_t drawID);
    const Zan_MoneyEevntUnit* getUnitByID(uint16_t drawID) const;
};

/// It has no units until its details have arrived.
struct Zan_MoneyEevntData : ActivityHeading, ActivityDetails {};

/// One of the day's windows in which energy is given away.
struct Zan_MoneyEventEnergy {
    enum class Claim : uint8_t { none, open, claimed };

    int32_t startTime = 0;
    int32_t enTime = 0;
    uint8_t energy = 0;
    Claim isGet = Claim::none;

    void fields(auto& io) { io(startTime, enTime, energy, isGet); }

    bool holds(int64_t time) const { return startTime <= time && time < enTime; }
};

struct Zan_MoneySignEmperor {
    enum class Sign : uint8_t { unknown, done, due };

    Sign isSign = Sign::unknown;
    uint8_t signDay = 0;
    uint8_t isGetBox = 0;
    uint8_t isEmperor = 0;
    std::string emperorName;
    /// By the server's clock.
    uint32_t lastRequestTime = 0;

    void fields(auto& io) { io(isSign, signDay, isGetBox, isEmperor, emperorName); }

    bool getIsHasEmperor() const { return !emperorName.empty(); }
};
