// What enchanting adds and costs, and the pictures of the eight types.
#pragma once

#include <map>

#include "Common/xml/Zan_XmlNode.h"

/// Which row of bonuses a kind of equipment uses.
enum Enchant_Equip_Add_Type : uint8_t {
    Enchant_No_Add_Type = 0,
    Enchant_Weapon_Add_Type = 1,
    Enchant_Hat_Add_Type = 2,
    Enchant_Clothes_Add_Type = 3,
    Enchant_Wing_Add_Type = 4,
    Enchant_Stone_Add_Type = 5,
    Enchant_Totem_Add_Type = 6,
};

struct EnchantAddKind {
    Enchant_Equip_Add_Type addType;
    /// The element that holds its rows.
    std::string_view element;
    int itemType;
    std::string_view descriptionId;
};

inline constexpr EnchantAddKind enchantAddKinds[] = {
    {Enchant_Weapon_Add_Type, "Enchant_Weapon_Add_Type", 1, "60000052"},
    {Enchant_Hat_Add_Type, "Enchant_Hat_Add_Type", 34, "60000053"},
    {Enchant_Clothes_Add_Type, "Enchant_Clothes_Add_Type", 2, "60000054"},
    {Enchant_Wing_Add_Type, "Enchant_Wing_Add_Type", 33, "60000055"},
    {Enchant_Stone_Add_Type, "Enchant_Stone_Add_Type", 36, "60000056"},
    {Enchant_Totem_Add_Type, "Enchant_Totem_Add_Type", 35, "60000057"},
};

struct Vey_Enchant_Equip_Add_Data {
    Enchant_Equip_Add_Type enchantAddType = Enchant_Weapon_Add_Type;
    int enchantLevel = 0;
    float addAttribute = 0;
};

/// One material of an enchant level.
struct Vey_EnchantConsumeData {
    /// The stones of the chosen type that the level needs besides; the same in each of its records.
    uint8_t consumeStoneNum = 0;
    uint16_t enchantConsumeID = 0;
    uint32_t num = 0;
};

struct Vey_EnchantTypeIcon {
    uint8_t enchantAttributeType = 0;
    /// A frame name.
    std::string iconFile;
    /// The layouts of the glow on equipment and on monsters.
    std::string equipEffect;
    std::string gerEffect;

    void init(const Zan_XmlNode& node);
};

struct EnchantTables {
    /// By the level that they raise a piece to.
    using Costs = std::map<uint8_t, std::vector<Vey_EnchantConsumeData>>;

    std::vector<Vey_Enchant_Equip_Add_Data> bonuses;
    Costs costs;
    std::map<uint8_t, Vey_EnchantTypeIcon> icons;
    /// The sheet that holds the icons.
    std::string enchantAttributePlist;

    static EnchantTables load();

private:
    void initEnchantIcon();
    void initEnchantAttrXml();
    void initEnchantConsumeXml();
};
