// The tables about the lieutenants: what unlocks their places, their attribute cells, and their bonuses.
#pragma once

#include <map>

#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/RankBonus.h"
#include "Game/player/data/TeamSlots.h"

/// What an attribute cell can hold.
struct LiBoxTemlete {
    uint16_t id = 0;
    uint8_t type = 0;
    uint16_t star = 0;
    uint16_t value = 0;
    std::string name;
    std::string icon;

    void init(const Zan_XmlNode& node);
};

/// What a lieutenant of at least some fight power adds.
struct Zan_FightDataCover {
    int32_t fightPower = 0;
    int32_t addPower = 0;

    void init(const Zan_XmlNode& node) { node.read("fightpower", fightPower).read("toadd", addPower); }
};

/// What a refresh costs while so many cells are locked.
struct LieutenantLockCost {
    uint8_t costNum = 0;
    uint16_t costType = 0;
    uint16_t gold = 0;
};

struct TeamTables {
    std::vector<LiBoxTemlete> liBoxes;
    std::array<LieutenantNeeds, lieutenantCount> lieutenantNeeds;
    std::array<LieutenantLockCost, 3> lockCosts;
    /// Ascending.
    std::vector<Zan_FightDataCover> powerBuffs;
    /// By star, then rank.
    std::map<uint8_t, std::map<uint8_t, RankAddTempLete>> aidAdds;

    static TeamTables load();

private:
    void initLiboxTemplete();
    void initBoxes();
    void initBoxes2();
    void initFightPowerToAddMap();
    void initAidAdd();
};
