// The stone war's recipes: the four chips that make each stone.
#pragma once

#include <array>

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

struct ComposeTemplete {
    struct Material {
        uint16_t itemID = 0;
        uint16_t num = 0;
    };

    /// The product.
    uint16_t itemID = 0;
    std::string itemName;
    std::array<Material, 4> materials{};

    void init(const Zan_XmlNode& node);
    /// In the order of the file.
    static std::vector<ComposeTemplete> loadAll();
};

class Vey_ComposeManager : public Singleton<Vey_ComposeManager> {
public:
    Vey_ComposeManager();

    const ComposeTemplete* queryComposeTempleteByID(uint16_t itemID) const;

private:
    const std::vector<ComposeTemplete> recipes_ = ComposeTemplete::loadAll();
};
