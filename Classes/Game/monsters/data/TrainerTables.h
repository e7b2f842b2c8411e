// The trainers' figure pictures and the descriptions of their specializations.
#pragma once

#include <map>

#include "Common/xml/Zan_XmlNode.h"

struct Vey_TRImage {
    /// The trainer id.
    int32_t roleType = 0;
    /// Without and with a specialization.
    std::string normal;
    std::string special;
    /// The second picture, of either.
    std::string specialChange;

    const std::string& figure(bool specialized) const { return specialized ? special : normal; }
    void init(const Zan_XmlNode& node);
};

struct Vey_TRDes {
    /// 1 to 4 for the specializations themselves; a hundred times that plus 1 to 6 for their details.
    int32_t id = 0;
    std::string name;
    std::string des;
    std::string condition;
    std::string effect;
    /// The frames of its button.
    std::string select;
    std::string normal;

    void init(const Zan_XmlNode& node);
};

/// For the windows that show specializations to load.
struct SpecializationTable {
    /// The sheet that holds the buttons.
    std::string resource;
    std::map<int32_t, Vey_TRDes> descriptions;

    static SpecializationTable load();
};
