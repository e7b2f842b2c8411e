/*
 * Loads the union's level thresholds and line patterns from XML, and works out the progress within
 * a level.
 */
#include "Game/union/data/UnionTables.h"

#include <algorithm>

#include "Common/xml/Table.h"

namespace {

std::string childText(const Zan_XmlNode& node, std::string_view name) {
    const Zan_XmlNode* child = node.findChild(name);
    return child ? child->text : "";
}

}  // namespace

UnionLevelTable UnionLevelTable::load() {
    UnionLevelTable table;
    const Zan_XmlNode root = readTable("xml/union/union_level_exp.xml");
    for (const Zan_XmlNode* level : root.queryNodesByName("level")) {
        // The position in the file stands for the level, the first entry being level 1. A negative
        // threshold becomes 0.
        table.exp_.push_back(std::max<int64_t>(parseInteger(childText(*level, "exp")), 0));
    }
    return table;
}

int64_t UnionLevelTable::getExpByLevel(int level) const {
    if (level <= 0 || exp_.empty()) return 0;
    return exp_[std::min(static_cast<size_t>(level), exp_.size()) - 1];
}

UnionLevelTable::Progress UnionLevelTable::progress(int16_t level, int32_t exp) const {
    const int64_t start = getExpByLevel(level);
    const int64_t next = getExpByLevel(level + 1);
    const int64_t gained = std::max(exp, 0) - start;
    // Past its end the table repeats the last threshold, which makes next equal start; an empty
    // table gives 0.
    const bool isLastLevel = next == 0 || next == start;
    // With thresholds 0, 100 and 300, level 2 at 150 gives 50 of 200, and level 3 at 350 gives 50
    // of 50.
    return {gained, isLastLevel ? gained : next - start};
}

UnionLineFormats readUnionLineFormats(std::string_view file) {
    UnionLineFormats formats;
    const Zan_XmlNode root = readTable(file);
    for (const Zan_XmlNode* content : root.queryNodesByName("content")) {
        // The first entry with an id wins, and later duplicates are ignored.
        formats.try_emplace(parseValue<uint16_t>(childText(*content, "tid")), childText(*content, "des"));
    }
    return formats;
}
