// The trainer's skins, their recipes and their chains of hidden attributes.
#pragma once

#include <array>
#include <map>

#include "Common/xml/Zan_XmlNode.h"

struct Vey_RoleSkinTemplete {
    int32_t skinID = 0;
    /// The sex that the skin belongs to.
    int32_t type = 0;
    std::string name;
    std::string des;
    /// Frame names.
    std::string icon;
    std::string head;
    /// The figure's picture files: the usual one and the second.
    std::string roleResource1;
    std::string roleResource2;
    /// The monsters shown with the skin; 0 for none.
    std::array<int32_t, 5> gerIDs{};

    /// -1 for an index outside the five.
    int32_t getGerIDByIndex(int index) const;
    void init(const Zan_XmlNode& node);
};

struct Vey_RoleSkinComposeTemplete {
    int32_t skinID = 0;
    std::string des;
    int32_t materialID = 0;
    int32_t materialNum = 0;

    void init(const Zan_XmlNode& node);
};

struct Vey_RoleSkinActivateStage {
    struct Material {
        /// 0 for an empty slot.
        int32_t id = 0;
        int32_t num = 0;
    };

    int8_t stageID = 0;
    std::string name;
    std::string des;
    std::string icon;
    std::array<Material, 5> materials{};

    void init(const Zan_XmlNode& node);
};

struct Vey_RoleSkinActivateTemplete {
    int32_t skinID = 0;
    std::vector<Vey_RoleSkinActivateStage> stageArray;

    void init(const Zan_XmlNode& node);
};

/// Each by skin id.
struct SkinTables {
    /// The sheet that holds the icons.
    std::string resource;
    std::map<int32_t, Vey_RoleSkinTemplete> skins;
    std::map<int32_t, Vey_RoleSkinComposeTemplete> recipes;
    std::map<int32_t, Vey_RoleSkinActivateTemplete> activations;

    static SkinTables load();
    const Vey_RoleSkinActivateStage* findStage(int32_t skinID, int stageID) const;
};
