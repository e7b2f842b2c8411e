/*
 * Reads the box pictures into flat rows of type, state and picture name, one row for each picture
 * attribute. Lookups then search those rows for the pair of type and state.
 */
#include "Game/events/data/Vey_TaskBoxManager.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

Vey_TaskBoxManager::Vey_TaskBoxManager() {
    const Zan_XmlNode root = readTable("xml/task_box.xml");
    root.read("Resource", resourcePath_);
    for (const Zan_XmlNode* box : root.queryNodesByName("Taskbox")) {
        // A picture belongs to the type that was named before it.
        int type = 0;
        // The order of the attributes matters. A type of 2 followed by close and open gives the
        // rows (2, close) and (2, open); a picture ahead of the type would be stored under 0.
        for (const auto& [name, value] : box->attributes) {
            if (name == "type") type = parseValue<int>(value);
            if (name == "close") pictures_.push_back({type, TaskBoxStatus::close, value});
            if (name == "open") pictures_.push_back({type, TaskBoxStatus::open, value});
            if (name == "empty") pictures_.push_back({type, TaskBoxStatus::empty, value});
        }
    }
}

std::string Vey_TaskBoxManager::getBoxStatusPic(int type, TaskBoxStatus status) const {
    const auto* picture =
        findIf(pictures_, [&](const auto& row) { return row.type == type && row.status == status; });
    return picture ? picture->statusPic : "";
}
