// One kind of monster, in its three forms.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Game/monsters/data/GerRules.h"
#include "Game/monsters/data/Zan_DestinyAttribute.h"

struct Zan_XmlNode;

struct GerTemplete {
    uint16_t typeID = 0;
    uint8_t star = 0;
    uint8_t kingdom = 0;
    int32_t cost = 0;
    uint32_t attack = 0;
    uint64_t hpMax = 0;
    /// What the rank-ups out of ranks 9 and 19 cost: ids of the god-rank table.
    uint16_t rankGodID = 0;
    uint16_t rankSaintID = 0;
    uint8_t enchantType = 0;
    std::array<std::string, gerFormCount> gerNames;
    std::array<std::string, gerFormCount> gerFaces;
    std::array<std::string, gerFormCount> gerCards;
    /// A further picture for battles.
    std::string gerCard4;
    std::string gerDescription;
    /// 0 where there is none.
    std::array<int32_t, 7> skillIDs{};
    std::array<int32_t, 5> destinyIDs{};
    std::vector<Zan_DestinyAttribute> talentList;

    // A form above 3 counts as 3. Form 0 has the first face, but no name and no card.
    const std::string& getGerName(int form = 1) const;
    const std::string& getGerFace(int form = 1) const;
    const std::string& getGerCard(int form = 1) const;

    // 0 for an index that there is not.
    int32_t getSkillIDByIndex(int index) const;
    int32_t getDestinyByIndex(int index) const;
    /// The name of the rank's form and its step: "岩角羊 +3".
    std::string nameAtRank(int rank, std::string_view beforeStep = " ") const;
    int32_t attackAt(uint16_t level, uint16_t rank) const;
    int64_t hpAt(uint16_t level, uint16_t rank) const;

    void init(const Zan_XmlNode& node, const Zan_XmlNode& attributeDescriptions);

private:
    void getSkills(const Zan_XmlNode& skills);
    void getDestinys(const Zan_XmlNode& destinies);
    void getTalents(const Zan_XmlNode& talents, const Zan_XmlNode& attributeDescriptions);
};
