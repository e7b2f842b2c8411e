// "xml/activatys.xml": the need level and the button layout of each activity of the activity hub.
#pragma once

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

struct Vey_ActivatyItem {
    int activatyType = 0;
    uint16_t needLevel = 0;
    std::string activatyName;
    std::string activateCcbi;

    void init(const Zan_XmlNode& node);
};

class Vey_ActivatyConfigure : public Singleton<Vey_ActivatyConfigure> {
public:
    Vey_ActivatyConfigure();

    /// The first of that function type, or null.
    const Vey_ActivatyItem* queryActivatyItemByType(int type) const;

private:
    std::vector<Vey_ActivatyItem> items_;
};
