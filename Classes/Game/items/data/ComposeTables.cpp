/*
 * Reads the composing formulas and the coin prices of random composing from two xml files. load
 * fills both maps, init turns one node into a formula, and randomCost looks up what readCosts
 * stored.
 */
#include "Game/items/data/ComposeTables.h"

#include "Common/Lookup.h"
#include "Common/text/Strings.h"
#include "Common/xml/Table.h"

void Vey_ComposeTemplate::init(const Zan_XmlNode& node) {
    node.read("id", composeID).read("type", composeType).read("target", targetID).read("coin", costCoin);
    for (std::string_view id : splitText(node.queryAttributeByName("material"), ',')) {
        // Skips empty entries and drops ids beyond the fourth: "12,,15" gives 12 and 15.
        if (!id.empty() && materials.size() < maxMaterials) materials.push_back(parseValue<uint16_t>(id));
    }
}

ComposeTables ComposeTables::load() {
    ComposeTables tables;
    tables.formulas = indexBy(&Vey_ComposeTemplate::composeID,
                              readRows<Vey_ComposeTemplate>("xml/item/combine.xml", "Composes|compose"));

    const Zan_XmlNode costs = readDocument("xml/item/RandomCombine.xml");
    const auto readCosts = [&](ComposeKind kind, std::string_view path) {
        for (const Zan_XmlNode* row : costs.queryNodesByName(path)) {
            // Of two rows with the same kind and star, the first one stays.
            tables.randomCosts.try_emplace({kind, row->get<int>("star")}, row->get<uint64_t>("cost"));
        }
    };
    readCosts(ComposeKind::monster, "RandomCombine|Monster|Combine");
    readCosts(ComposeKind::equipment, "RandomCombine|Item|Combine");
    return tables;
}

uint64_t ComposeTables::randomCost(int star, ComposeKind kind) const {
    // The key has the kind first, the reverse of the parameters.
    const uint64_t* cost = valueAt(randomCosts, std::pair{kind, star});
    return cost ? *cost : 0;
}
