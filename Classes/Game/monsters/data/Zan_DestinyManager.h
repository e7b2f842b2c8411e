// The destinies: bonuses that a monster gains from the company it keeps or the items it wears.
#pragma once

#include <array>
#include <map>

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/monsters/data/Zan_DestinyAttribute.h"

struct Zan_DestinyData {
    int32_t destinyID = 0;
    int32_t destinyType = 0;
    /// Template ids of monsters or of items; 0 asks for nothing.
    std::array<int32_t, 4> destinyNeeds{};
    std::string destinyName;
    std::vector<Zan_DestinyAttribute> destinyAttributeArray;

    /// Every other type needs items.
    bool needsMonsters() const { return destinyType == 1; }
    void init(const Zan_XmlNode& node, const Zan_XmlNode& attributeDescriptions);
};

class Zan_DestinyManager : public Singleton<Zan_DestinyManager> {
public:
    Zan_DestinyManager();

    static void purgeData() { destroyInstance(); }

    const Zan_DestinyData* getDestinyDataByID(int32_t id) const;

    /// The table that names the kinds of attribute.
    static Zan_XmlNode readAttributeDescriptions();
    /// Gives the record the name of its type.
    static void getDestinyAttribute(Zan_DestinyAttribute& attribute, const Zan_XmlNode& descriptions);
    /// The "Attribute" children of an element, named.
    static std::vector<Zan_DestinyAttribute> readAttributes(const Zan_XmlNode& parent,
                                                            const Zan_XmlNode& descriptions);

private:
    std::map<int32_t, Zan_DestinyData> destinies_;
};
