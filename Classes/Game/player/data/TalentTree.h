// The trainer's talents as their table lists them, and how far each has been studied.
#pragma once

#include <map>

#include "Common/xml/Zan_XmlNode.h"

/// The talent points that a trainer level gives in all; negative below level 59.
constexpr int talentPointsAtLevel(int level) {
    return level * 20 - 1180;
}

/// One level of a talent.
struct Zan_NaturePointData {
    int32_t pointID = 0;
    /// Talent points.
    int32_t needPoint = 0;
    /// Study items.
    int32_t updateNeed = 0;
    int32_t natureID = 0;
    /// The level, from 1.
    int16_t index = 0;
    /// The server time at which its study is complete; -1 until the server names one.
    int32_t cooldownTime = -1;
    /// The seconds that the study takes.
    int32_t maxTime = 0;
    std::string description;

    void init(const Zan_XmlNode& node);
    bool isStudiedAt(uint32_t time) const;
};

/// A level that another talent must have.
struct Zan_NatureLockData {
    int32_t needID = 0;
    int32_t needPoint = 0;

    void init(const Zan_XmlNode& node) { node.read("needid", needID).read("needpoint", needPoint); }
    /// Asks the talent manager. A level counts once its study is complete.
    bool isUnlock() const;
};

struct Zan_NatureTemplete {
    int32_t natureID = 0;
    /// The row and the column in the tree.
    int8_t posX = 0;
    int8_t posY = 0;
    int32_t max = 0;
    /// The current level; 0 when it has not been learned.
    int32_t nowActive = 0;
    /// The points that have to be spent before it opens.
    int32_t unlockNeedTotalTalent = 0;
    std::string icon;
    std::string name;
    std::vector<Zan_NatureLockData> preNature;
    /// From level 1.
    std::vector<Zan_NaturePointData> points;

    void init(const Zan_XmlNode& node);
    Zan_NaturePointData* getPointByPoint(int64_t level);
    const Zan_NaturePointData* getPointByPoint(int64_t level) const;
    /// Asks the talent manager.
    bool checkIsUnlock() const;
};

/// By nature id.
using TalentTree = std::map<int32_t, Zan_NatureTemplete>;

TalentTree loadTalentTree();
