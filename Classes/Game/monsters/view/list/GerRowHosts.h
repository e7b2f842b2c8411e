// The roles that windows take on for monster rows. A row looks for them among its ancestors, or at the logic
// parent of the MaterialPicker that it is in, and so knows none of those windows by its class.
#pragma once

#include "Game/items/view/rows/RowHosts.h"

// Windows that hold rows.

/// A list that fills a place of the line-up or a partner's. Its window listens to the replies.
class StandUpPicker {
public:
    virtual ~StandUpPicker() = default;

    void cs_ger_standup(uint64_t uid) const;
    /// False for the line-up's last monster, which stays.
    static bool cs_ger_unload(uint64_t uid);

protected:
    struct Place {
        /// From 0.
        int index = 0;
        bool isPartners = false;
    };
    virtual Place placeToFill() const = 0;
};

/// A list in which several monsters are ticked.
struct FoodPicker {
    virtual ~FoodPicker() = default;
    /// Answers whether the monster is now among the chosen.
    virtual bool changeSelect(uint64_t uid) = 0;
};

// Windows that open a picker.

struct LevelUpTargetTaker {
    virtual ~LevelUpTargetTaker() = default;
    virtual void readLoadGer(uint64_t uid) = 0;
};

struct FoodTaker {
    virtual ~FoodTaker() = default;
    /// The picker closes, and the selection that it was given may have changed.
    virtual void reloadData() = 0;
};

struct RankUpTaker {
    virtual ~RankUpTaker() = default;
    virtual void resetGerID(uint64_t target) = 0;
    virtual void resetCostGerID(uint64_t material) = 0;
};

struct MirrorTaker {
    virtual ~MirrorTaker() = default;
    virtual void setGerUID(uint64_t uid) = 0;
};

struct MegaMaterialTaker {
    virtual ~MegaMaterialTaker() = default;
    virtual void resetMegaMaterialGerID(uint64_t uid) = 0;
    virtual void updatebtn() = 0;
};
