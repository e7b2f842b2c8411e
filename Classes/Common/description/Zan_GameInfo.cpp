/*
 * Each look-up narrows to GetConfigCommon, and the two tip methods pass the resulting text to the
 * hooks. The texts are returned by reference without a copy.
 */
#include "Common/description/Zan_GameInfo.h"

#include "Common/GameHooks.h"

const DescriptionCommonUnit* Zan_GameInfo::GetConfigCommon(std::string_view file, uint16_t id) {
    return Zan_DescriptionCommonTable::getInstance()->getDesCommon(file, id);
}

const std::string& Zan_GameInfo::GetConfigValue(std::string_view file, uint16_t id, std::string_view key) {
    static const std::string none;
    const DescriptionCommonUnit* unit = GetConfigCommon(file, id);
    // The DescriptionValue is a temporary, but the reference it hands out is to the string in the
    // table, or to a static one, so it outlives this statement.
    return unit ? unit->queryValue(key).toString() : none;
}

const std::string& Zan_GameInfo::GetDescription(std::string_view file, uint16_t id) {
    return GetConfigValue(file, id, g_language);
}

const std::string& Zan_GameInfo::GetDescription(GameText text) {
    return GetDescription("gameinfo.xml", static_cast<uint16_t>(text));
}

void Zan_GameInfo::ShowWndTipLite(std::string_view file, uint16_t id) {
    hooks::showToast(GetDescription(file, id));
}

void Zan_GameInfo::ShowWndTip(std::string_view file, uint16_t id, std::string_view caption) {
    // The title is entry 23 of "gameinfo.xml", whichever file the text comes from.
    hooks::showBox(GetDescription(GameText::boxTitle), GetDescription(file, id), std::string(caption));
}
