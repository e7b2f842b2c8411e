// Loading a table into records:
//
//     struct RankCost {
//         uint8_t star = 0;
//         int64_t coin = 0;
//         void init(const Zan_XmlNode& node) { node.read("star", star).read("coin", coin); }
//     };
//     costs_ = readRows<RankCost>("xml/rank_cost.xml", "costs|cost");
#pragma once

#include <map>

#include "Common/xml/Zan_XmlNode.h"

/// A table's root element, read from the scrambled twin when there is one. A missing or malformed
/// file is logged by name and gives what could be read, at worst an empty element.
Zan_XmlNode readTable(std::string_view file);

/// The same one level up: a nameless node whose only child is the root element.
Zan_XmlNode readDocument(std::string_view file);

/// The elements on a path that starts with the root element's name (or "*"), as records.
template <Vey_ClientData Row>
std::vector<Row> readRows(std::string_view file, std::string_view path) {
    return readDocument(file).rows<Row>(path);
}

/// Rows by one of their fields: `indexBy(&Row::id, readRows<Row>(...))`. A repeated key keeps its first row.
template <class Row, class Key, class Base>
std::map<Key, Row> indexBy(Key Base::* key, std::vector<Row> rows) {
    std::map<Key, Row> index;
    for (Row& row : rows) index.try_emplace(Key(row.*key), std::move(row));
    return index;
}
