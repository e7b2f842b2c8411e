// The rune tables: when the slots open, what a level takes and what it gives.
#pragma once

#include <vector>

#include "Common/Singleton.h"
#include "Game/items/data/ItemTemplete.h"

struct Zan_SingleStoneUnLockData {
    /// The rune slot, 0 to 4.
    int index = 0;
    /// The trainer level that opens it.
    int level = 0;
    int reputation = 0;
};

struct Zan_StoneExp {
    int level = 0;
    int star = 0;
    /// The total at which the level is reached.
    uint32_t exp = 0;
};

struct Zan_StoneAttribute {
    eItem_Attribute_Type attribute{};
    int level = 0;
    int star = 0;
    int value = 0;
};

/// The levels of the normal runes, or of the essence runes.
struct StoneGrowth {
    static constexpr int noValue = -1;

    std::vector<Zan_StoneExp> expRows;
    std::vector<Zan_StoneAttribute> attributeRows;

    /// 0 when no row fits.
    int levelAt(int star, uint32_t exp) const;
    uint32_t expFor(int level, int star) const;
    int valueOf(eItem_Attribute_Type attribute, int star, int level) const;
};

/// "Special" means the essence runes.
class StoneTables {
public:
    static constexpr int maxLevel = 10;

    StoneTables();

    const StoneGrowth& growthOf(ItemType type) const {
        return type == ItemType::essenceRune ? essence_ : normal_;
    }
    /// What a rune of any type is worth when eaten, without the experience it has gathered.
    static int originalExpOf(const ItemTemplete& rune);

    int getLevelByStarAndExp(int star, uint32_t exp) const { return normal_.levelAt(star, exp); }
    int getSpecialLevelByStarAndExp(int star, uint32_t exp) const { return essence_.levelAt(star, exp); }
    uint32_t getExpByLevelAndStar(int level, int star) const { return normal_.expFor(level, star); }
    uint32_t getSpecialExpByLevelAndStar(int level, int star) const { return essence_.expFor(level, star); }
    int getAttrValueByTypeAndStarAndLevel(eItem_Attribute_Type attribute, int star, int level) const {
        return normal_.valueOf(attribute, star, level);
    }
    int getSpecialAttrValueByTypeAndStarAndLevel(eItem_Attribute_Type attribute, int star, int level) const {
        return essence_.valueOf(attribute, star, level);
    }
    static int getStoneOriginalExpByStar(int star, ItemType type);
    static int getStoneSpecialOriginalExpByStar(int star);

    /// Row k is for rune slot k.
    const std::vector<Zan_SingleStoneUnLockData>& getStoneArray() const { return unlockRows_; }
    /// The trainer level that opens a slot; 0 when the table has no row for it.
    int getUnLockLevel(int slot = 0) const;

private:
    std::vector<Zan_SingleStoneUnLockData> unlockRows_;
    StoneGrowth normal_;
    StoneGrowth essence_;
};

class Zan_StoneData : public Singleton<Zan_StoneData>, public StoneTables {};
