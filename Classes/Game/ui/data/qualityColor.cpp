/*
 * Looks a quality up in the configuration and builds a colour from its r, g and b values, each
 * narrowed to eight bits.
 */
#include "Game/ui/data/qualityColor.h"

#include "Common/description/Zan_GameInfo.h"

std::optional<Color> qualityColor(int quality) {
    const DescriptionCommonUnit* entry =
        Zan_GameInfo::GetConfigCommon("quality.xml", static_cast<uint16_t>(quality));
    if (!entry) return std::nullopt;
    const auto part = [&](std::string_view key) {
        return static_cast<uint8_t>(entry->queryValue(key).toInt());
    };
    return Color{part("r"), part("g"), part("b")};
}
