// How the stage tables are walked: an element without attributes is logged and gives no row.
#pragma once

#include "Common/Engine.h"
#include "Common/xml/Table.h"

inline constexpr std::string_view emptyChapterLine = "Error:empty chapter in templete.";
inline constexpr std::string_view emptyGeneralLine = "Error:empty general in templete.";

// The pointers lead into the tree under root, so root has to outlive the list. The caller chooses
// the line that is logged for an empty element.
inline std::vector<const Zan_XmlNode*> filledChildren(const Zan_XmlNode& root, std::string_view name,
                                                      std::string_view emptyLine) {
    std::vector<const Zan_XmlNode*> children = root.queryNodesByName(name);
    std::erase_if(children, [&](const Zan_XmlNode* child) {
        if (child->attributes.empty()) logInfo("{}", emptyLine);
        return child->attributes.empty();
    });
    return children;
}

template <Vey_ClientData Row>
std::vector<Row> stageRows(const Zan_XmlNode& root, std::string_view name) {
    std::vector<Row> rows;
    // Rows keep the order of the elements, but a skipped one leaves no gap: if the second of three
    // is empty, the third becomes row 1.
    for (const Zan_XmlNode* node : filledChildren(root, name, emptyChapterLine))
        rows.emplace_back().init(*node);
    return rows;
}
