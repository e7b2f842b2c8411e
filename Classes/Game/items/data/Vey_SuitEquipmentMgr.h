// The equipment suits: their parts, and what wearing several of them gives.
#pragma once

#include <vector>

#include "Common/Singleton.h"
#include "Game/player/data/ItemAttribute.h"

struct Zan_XmlNode;

struct Vey_SuitAttribute {
    eItem_Attribute_Type type{};
    int value = 0;

    void init(const Zan_XmlNode& node);
    /// "+120攻击"; empty for a type without a text.
    std::string getAttrDescribe() const;
};

/// The bonus for wearing at least so many parts.
struct Vey_SuitActivateData {
    int needAmount = 0;
    std::vector<Vey_SuitAttribute> activateAttr;

    void init(const Zan_XmlNode& node);
};

struct Vey_SuitTemplate {
    static constexpr size_t maxParts = 6;
    static constexpr uint16_t noPart = 65535;

    int id = 0;
    std::string suitName;
    /// Item template ids.
    std::vector<uint16_t> parts;
    std::vector<Vey_SuitActivateData> options;

    void init(const Zan_XmlNode& node);

    int getGroupCount() const { return static_cast<int>(parts.size()); }
    /// 0 for a place that the suit leaves empty, `noPart` for one that no suit has.
    uint16_t getPartItemIdByType(int index) const;
    bool isItemInThisSuit(uint16_t tid) const;
    /// Those that so many parts reach.
    std::vector<const Vey_SuitActivateData*> getActivateOptionsByPartCount(int count) const;
    /// The one that needs exactly so many, or null.
    const Vey_SuitActivateData* QueryActivateOptionByPartCount(int count) const;
    /// That of its first part.
    uint8_t getSuitStar() const;
};

class Vey_SuitEquipmentMgr : public Singleton<Vey_SuitEquipmentMgr> {
public:
    Vey_SuitEquipmentMgr();

    const Vey_SuitTemplate* getSuitTemplateBy(int id) const;
    const std::vector<Vey_SuitTemplate>& getSuits() const { return suits_; }

private:
    std::vector<Vey_SuitTemplate> suits_;
};
