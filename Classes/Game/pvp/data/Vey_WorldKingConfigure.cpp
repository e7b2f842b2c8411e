#include "Game/pvp/data/Vey_WorldKingConfigure.h"

#include "Common/Engine.h"
#include "Common/xml/Zan_XmlFile.h"

void Vey_WorldKingTitle::init(const Zan_XmlNode& node) {
    node.read("kill", number)
        .read("name", title)
        .read("kill_reward", killReward)
        .read("stop_reward", stopReward);
}

Vey_WorldKingConfigure::Vey_WorldKingConfigure() {
    if (!init("xml/worldekill.xml")) logError("[error]:init worldekill config failed");
}

bool Vey_WorldKingConfigure::init(std::string_view file) {
    const auto root = Zan_XmlFile::readNodesFromFile(file, "WorldKing");
    if (!root) return false;
    rule_ = root->queryAttributeByName("Rule");
    limitLevel_ = root->get<int>("level");
    limitVip_ = root->get<int>("vip");
    auto titles = root->rows<Vey_WorldKingTitle>("Titles|Title");
    if (!titles.empty()) titles_ = std::move(titles);
    return true;
}

const Vey_WorldKingTitle* Vey_WorldKingConfigure::queryTitleByNumber(uint16_t streak) const {
    const Vey_WorldKingTitle* held = nullptr;
    for (const Vey_WorldKingTitle& title : titles_) {
        if (title.number >= 0 && title.number <= streak) held = &title;
    }
    return held;
}
