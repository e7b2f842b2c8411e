/*
 * Builds chat lines from patterns in a config table: the pattern is converted first and filled in
 * afterwards, with each name or line escaped, so that markup typed by a player shows as text.
 */
#include "Game/player/data/TeamTalkTexts.h"

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Game/ui/data/Markup.h"
#include "Game/ui/data/NSGameHelperText.h"

namespace {

constexpr std::string_view richTexts = "team_richbox.xml";
constexpr uint16_t invitationEntry = 1001, talkEntry = 1002;

std::string richTemplate(uint16_t entry) {
    return NSGameHelper::convertToRbfString(Zan_GameInfo::GetConfigValue(richTexts, entry, "des"));
}

}  // namespace

std::string invitationText(std::string_view inviter) {
    return format(richTemplate(invitationEntry), escapeMarkup(inviter));
}

std::string talkText(std::string_view speaker, std::string_view line) {
    // The pattern takes the speaker first, then the line.
    return format(richTemplate(talkEntry), escapeMarkup(speaker), escapeMarkup(line));
}
