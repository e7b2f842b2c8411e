// The union's technologies level by level, the steps in which materials are donated, and the bonuses' names.
#pragma once

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/p_reward_info2.h"

/// The levels of one technology have consecutive ids from its number times this.
inline constexpr uint32_t technologyIdsPerNumber = 1000;

/// The bonus of a level. Percentages are in hundredths: 150 is 1.50%.
struct TecAttributes {
    int32_t type = 0;
    int32_t value = 0;
    /// The value at the next level.
    int32_t next = 0;

    void init(const Zan_XmlNode& node) { node.read("Type", type).read("Value", value).read("Next", next); }
};

/// One level of a technology.
struct Technology {
    uint32_t techid = 0;
    /// The page, 1 to 4.
    uint8_t techtype = 0;
    /// The union's level that it needs.
    uint16_t union_level = 0;
    uint16_t level = 0;
    uint16_t maxLevel = 0;
    std::string techname;
    std::string techdescription;
    std::string techicon;
    TecAttributes attribute;
    /// What the next level costs: items first, then monsters.
    std::vector<TecMaterial> materials;

    void init(const Zan_XmlNode& node);
};

/// The three steps in which one kind of material is donated.
struct UnionTechnologyGarde {
    enum Type { monstersOfStar = 0, itemsOfStar = 1, oneItem = 2 };

    Type type = monstersOfStar;
    /// The star, or the item's id.
    int32_t tid = 0;
    /// The amount of each step, and the union coins that it earns.
    std::array<int32_t, 3> grades{};
    std::array<int32_t, 3> values{};

    void init(const Zan_XmlNode& node);
};

struct UnionTechnologyDes {
    int32_t type = 0;
    std::string des;

    void init(const Zan_XmlNode& node) { node.read("type", type).read("des", des); }
};

class UnionTechnologyTables {
public:
    UnionTechnologyTables();

    const std::vector<Technology>& technologies() const { return technologies_; }
    const Technology* getTechnologyByID(uint32_t id) const;
    /// The technologies that reaching the level unlocks.
    std::vector<const Technology*> getArrayByUnionLevel(int unionLevel) const;
    const UnionTechnologyGarde* getGradeBytype(UnionTechnologyGarde::Type type, int32_t tid) const;
    /// Empty for an unknown kind of bonus.
    std::string getTecDesByType(int32_t type) const;

private:
    std::vector<Technology> technologies_;
    std::vector<UnionTechnologyGarde> grades_;
    std::vector<UnionTechnologyDes> descriptions_;
};

class Vey_UnionTechnologyConfig : public Singleton<Vey_UnionTechnologyConfig>,
                                  public UnionTechnologyTables {};
