// A homestead as the server reports it: the field of machines, the pet, and the record book.
#pragma once

#include "Common/net/Wire.h"

struct Vey_HomeSteadMachine {
    uint8_t number = 0;
    /// 0 when the machine is empty.
    uint16_t seedItemID = 0;
    /// 0 once the crop is ripe.
    uint32_t endSecond = 0;
    uint32_t harvest = 0;
    uint32_t addEnergy = 0;
    /// The machine is busy with a friend's energy until then.
    uint32_t addEnergyStopTime = 0;
    uint8_t productTimes = 0;
    uint32_t startSecond = 0;

    void fields(auto& io) {
        io(number, seedItemID, endSecond, harvest, addEnergy, addEnergyStopTime, productTimes, startSecond);
    }

    bool canSeeding() const { return seedItemID == 0; }
    bool isGrowning() const;
    /// Only the server declares a crop ripe, never the clock.
    bool isMature() const { return endSecond == 0 && seedItemID != 0 && harvest != 0; }
    bool isBusy() const;
    bool canAddEnergy() const;
    /// Empties the machine.
    void reset() { *this = {.number = number}; }
};

struct Vey_HomeSteadInformation {
    std::string roleName;
    /// What the player has left for today; these two count only in the own homestead.
    uint8_t energyTimes = 0;
    uint8_t matingTimes = 0;
    uint32_t matingCoolSecond = 0;
    uint8_t matingAdd = 0;
    /// The pet; 0 for none.
    uint16_t monsterTypeId = 0;
    uint64_t monsterUID = 0;
    uint16_t monsterQuality = 0;
    uint16_t monsterLevel = 0;
    uint32_t lastTimeRefreshMating = 0;

    void fields(auto& io) {
        io(roleName, energyTimes, matingTimes, matingCoolSecond, matingAdd);
        io(monsterTypeId, monsterUID, monsterQuality, monsterLevel, lastTimeRefreshMating);
    }

    bool getCanMating() const;
};

/// The player's own homestead, or the base of a friend's.
struct Vey_HomeSteadData {
    static constexpr int machineCount = 6;

    Vey_HomeSteadInformation information;
    /// The unlocked ones.
    std::vector<Vey_HomeSteadMachine> machines;

    void fields(auto& io) { io(information, machines); }

    bool isOwenData() const { return !friendID_; }
    uint32_t getRoleID() const;
    const Vey_HomeSteadMachine* queryHomeSteadMachineByNumber(int number) const;
    Vey_HomeSteadMachine* queryHomeSteadMachineByNumber(int number);
    int getMaxMunberUnlocked() const;
    bool hasMonster() const { return information.monsterUID != 0 || information.monsterTypeId != 0; }

protected:
    /// Kept here, so that a copy of a friend's homestead still knows whose it is.
    std::optional<uint32_t> friendID_;
};

struct Vey_HomeSteadFriendData : Vey_HomeSteadData {
    explicit Vey_HomeSteadFriendData(uint32_t roleID) { friendID_ = roleID; }
    Vey_HomeSteadFriendData() : Vey_HomeSteadFriendData(0) {}

    void fields(auto& io) { io(friendID_ ? *friendID_ : friendID_.emplace(), information, machines); }
};

/// One entry of the record book.
struct Vey_HomeSteadLog {
    enum class Type : uint8_t { none = 0, addEnergy = 1, mating = 2 };

    /// Who acted.
    std::string roleName;
    Type type = Type::none;
    uint8_t machineNumber = 0;
    std::string monsterName;
    uint8_t addProduct = 0;
    uint32_t trigerTime = 0;
    /// Whose homestead it was, as the line calls them. Not on the wire.
    std::string target;

    void fields(auto& io) { io(roleName, type, machineNumber, monsterName, addProduct, trigerTime); }

    /// The time in the device's zone.
    std::string getMark() const;
    /// Empty for an unknown type.
    std::string getRichText() const;
};

/// A recipe: so many of one item give so many of another.
struct Vey_HomeSteadComposeData {
    uint16_t costTypeID = 0;
    uint16_t needNum = 0;
    uint16_t getNum = 0;
    uint16_t targetID = 0;

    void fields(auto& io) { io(costTypeID, needNum, getNum, targetID); }
};
