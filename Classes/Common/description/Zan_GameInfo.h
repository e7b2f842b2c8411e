// Look-ups in the description files. A missing file, entry or key gives an empty text and no log line.
#pragma once

#include "Common/description/Zan_DescriptionCommonTable.h"

/// Entries of "gameinfo.xml".
enum class GameText : uint16_t {
    waiting = 0,
    cancel = 15,
    boxTitle = 23,
    today = 26,
    /// A pattern for the number of days.
    daysAgo = 27,
    recipientPlaceholder = 28,
    contentPlaceholder = 29,
    ok = 30,
    noLimit = 31,
};

struct Zan_GameInfo {
    /// The key of every text that the player sees.
    static constexpr std::string_view g_language = "汉语";

    static const DescriptionCommonUnit* GetConfigCommon(std::string_view file, uint16_t id);
    static const std::string& GetConfigValue(std::string_view file, uint16_t id, std::string_view key);
    /// The entry's text for the player.
    static const std::string& GetDescription(std::string_view file, uint16_t id);
    static const std::string& GetDescription(GameText text);

    /// That text as a toast.
    static void ShowWndTipLite(std::string_view file, uint16_t id);
    /// That text in a box with one button.
    static void ShowWndTip(std::string_view file, uint16_t id, std::string_view caption);
};
