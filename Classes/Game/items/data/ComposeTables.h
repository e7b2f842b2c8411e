// The formulas and prices of composing.
#pragma once

#include <map>

#include "Common/xml/Zan_XmlNode.h"

/// What goes in and comes out.
enum class ComposeKind : uint8_t { monster = 1, equipment = 2, unknown = 3 };

struct Vey_ComposeTemplate {
    static constexpr size_t maxMaterials = 4;

    uint16_t composeID = 0;
    ComposeKind composeType = ComposeKind::unknown;
    /// The template id of the product.
    uint16_t targetID = 0;
    uint32_t costCoin = 0;
    /// Template ids.
    std::vector<uint16_t> materials;

    void init(const Zan_XmlNode& node);
};

struct ComposeTables {
    std::map<uint16_t, Vey_ComposeTemplate> formulas;
    /// The coins of a random compose, by the kind and star of its materials.
    std::map<std::pair<ComposeKind, int>, uint64_t> randomCosts;

    static ComposeTables load();
    /// 0 when the table has none.
    uint64_t randomCost(int star, ComposeKind kind) const;
};
