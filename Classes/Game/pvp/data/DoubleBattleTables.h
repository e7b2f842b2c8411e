// The tiers of the double battle: their pictures, their thresholds of score and their reward boxes.
#pragma once

#include <map>

#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/RewardTempleteValue.h"

struct Vey_DoubleBattleRankTemplete {
    int8_t rankType = 0;
    std::string name;
    /// The badge, the reward box, and the name as lettering.
    std::string icon;
    std::string boxIcon;
    std::string wordIcon;
    /// By threshold number, 1 to 5.
    std::map<int, int> levelScores;
    RewardValues rewards;

    void init(const Zan_XmlNode& node);
    /// 0 for a number that the tier lacks.
    int getLevelScore(int number) const;
};

struct DoubleBattleTables {
    /// The two sheets that hold the tiers' pictures.
    std::string image;
    std::string image2;
    std::map<int8_t, Vey_DoubleBattleRankTemplete> tiers;

    static DoubleBattleTables load();

    /// An unknown tier counts as the lowest. Null when the table is empty.
    const Vey_DoubleBattleRankTemplete* findTier(int8_t type) const;
};
