// "xml/worldekill.xml": who may enter the world king's battlefield, its rules, and the titles of kill
// streaks.
#pragma once

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

struct Vey_WorldKingTitle {
    /// The streak from which it is held.
    int number = 0;
    std::string title;
    /// Coins for reaching it, and for ending another player's streak that holds it.
    int killReward = 0;
    int stopReward = 0;

    void init(const Zan_XmlNode& node);
};

class Vey_WorldKingConfigure : public Singleton<Vey_WorldKingConfigure> {
public:
    Vey_WorldKingConfigure();

    int getLimitLevel() const { return limitLevel_; }
    int getLimitVip() const { return limitVip_; }
    const std::string& getRule() const { return rule_; }
    /// The last in the table that the streak reaches, or null.
    const Vey_WorldKingTitle* queryTitleByNumber(uint16_t streak) const;

private:
    int limitLevel_ = 0;
    int limitVip_ = 0;
    std::string rule_;
    std::vector<Vey_WorldKingTitle> titles_;
};
