// A row of the chapter lists, and the base of an adventure's encounter.
#pragma once

#include "Common/xml/Zan_XmlNode.h"

struct Zan_ChapterData {
    /// The type of every chapter of the advance list.
    static constexpr uint8_t advanceType = 12;

    uint16_t id = 0;
    int16_t number = 0;
    std::string name;
    std::string description;
    std::string icon;
    int16_t dialog = 0;
    uint8_t type = 0;
    int16_t needLevel = 0;
    /// The dungeon that must be passed first.
    int16_t needPass = 0;
    int32_t coin = 0;
    int32_t goldBonus = 0;
    int16_t reputation = 0;
    /// Its place on the map.
    int32_t pos = 0;

    int16_t levelLength = 0;
    bool perfectRewarded = false;
    bool isPerfectPass = false;
    bool isNicePass = false;
    /// 0 still ahead, 1 passed, 2 the current chapter.
    uint8_t isPassed = 0;

    void init(const Zan_XmlNode& node) {
        AttributeCursor cursor = node.inOrder();
        cursor.read("id", id).read("number", number).read("name", name).read("description", description);
        cursor.read("icon", icon).read("dialog", dialog).read("type", type).take("closetime");
        cursor.read("activeneedlevel", needLevel).read("activeneedpass", needPass).read("coin", coin);
        cursor.read("goldbonus", goldBonus).read("reputation", reputation).read("pos", pos);
    }
};
