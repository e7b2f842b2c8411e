// The raids' tables: the aircraft, and the look of each map's points.
#pragma once

#include <map>

#include "Common/Engine.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/RewardTempleteValue.h"

/// A level of the aircraft that serves all four raids, or a special aircraft.
struct Vey_KarosAirCraftTemplete {
    uint16_t id = 0;
    std::string name;
    std::string description;
    /// Points of the map a second.
    float speed = 0;
    /// Names no template at the highest level.
    int16_t nextID = 0;
    /// The figure's layout, and the picture of the icon.
    std::string iconPath;
    std::string iconResource;
    /// Of the next level. The first entry is also what switches this aircraft on as a special one.
    RewardValues upgradeCost;

    void init(const Zan_XmlNode& node);
};
using Vey_DragonAirCraftTemplete = Vey_KarosAirCraftTemplete;

/// What a Karos mine and a Dragon island both have.
struct RaidPointLook {
    std::string name;
    /// The figure that stands there.
    std::string gerResouce;
    /// The background of its fights.
    std::string resourceBg;
    std::string islandResource;

    void init(const Zan_XmlNode& node);
};

struct Vey_MineTemplete : RaidPointLook {
    int8_t targID = 0;

    void init(const Zan_XmlNode& node);
};

/// What all mines share.
struct KarosMineArt {
    /// The sheets of the markers and of the islands.
    std::string res, resIland;
    /// The markers of the two camps.
    std::string resAttck, resDef;
    /// The effects of a mine that is free, being taken or held by the own camp, or by the enemy.
    std::string imageNormal, imageOuring, imageOured, imageEning, imageEned;

    void init(const Zan_XmlNode& root);
};

struct KarosTables {
    std::map<uint16_t, Vey_KarosAirCraftTemplete> aircraft;
    std::map<int8_t, Vey_MineTemplete> mines;
    KarosMineArt mineArt;

    static KarosTables load();
};

/// The look of the islands of one nature. The bosses of the Twins raid take theirs from here too.
struct Vey_DragonIslandTemplete : RaidPointLook {
    int8_t natureType = 0;
    /// The pictures of the activation, of the effect and of the defeated boss.
    std::string active, efcResource, deadResource;
    /// The nature's icon.
    std::string enchantpic;

    void init(const Zan_XmlNode& node);
};

/// A stage of the Dragon raid's clock, and the box for a victory within it.
struct Vey_DragonBoxTemplete {
    uint8_t boxID = 0;
    std::string name;
    /// Its length in seconds.
    int32_t time = 0;
    /// The star whose colour the name takes.
    int8_t quality = 0;

    void init(const Zan_XmlNode& node);
};

struct DragonStage {
    const Vey_DragonBoxTemplete* box = nullptr;
    int64_t secondsLeft = 0;
};

struct DragonTables {
    static constexpr int warSeconds = 2400;

    std::map<int8_t, Vey_DragonIslandTemplete> islands;
    /// The sheets that hold the islands' frames; only the Twins raid needs the third.
    std::array<std::string, 3> islandSheets;
    std::map<uint8_t, Vey_DragonBoxTemplete> boxes;

    static DragonTables load();
    /// None once the last stage has run out.
    std::optional<DragonStage> stageAt(int64_t secondsToWarEnd) const;
};

struct Vey_Galactica_EndPoint {
    int8_t targetID = 0;
    Point pos;
    std::string resouce;

    void init(const Zan_XmlNode& node);
};

struct Vey_Galactica_ship {
    /// 1 big, 2 middle, 3 small.
    int8_t targetID = 0;
    float speed = 0;
    /// The figure's layout, without its folder.
    std::string resouce;

    void init(const Zan_XmlNode& node);
};

struct GalacticaTables {
    std::map<int8_t, Vey_Galactica_EndPoint> endPoints;
    std::map<int8_t, Vey_Galactica_ship> ships;

    static GalacticaTables load();
};
