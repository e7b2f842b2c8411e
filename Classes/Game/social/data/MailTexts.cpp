#include "Game/social/data/MailTexts.h"

#include <limits>

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/social/data/Vey_SystemDataManager.h"
#include "Game/ui/data/Markup.h"
#include "Game/ui/data/ServerZone.h"
#include "engine/core/Clock.h"

namespace {

// A signed letter's first line and its body.
constexpr std::string_view rowLetter = "<prop ffff0000-26>%s/n<prop ffffffff-24>%s";
constexpr std::string_view detailLetter = "<prop ffff0000-18>%s/n<prop ffffffff-15>%s";

bool isFromSystem(const sMailCell& mail) {
    return mail.senderID == 0;
}

const Vey_SystemMailData* systemTemplateOf(const sMailCell& mail) {
    return Vey_SystemDataManager::getInstance()->queryMailDataByMailTid(mail.templateID);
}

std::string itemName(uint16_t id) {
    return ItemManager::getInstance()->getItemNameByTid(id);
}

/// Puts the mail's parameters into a text, and the sender where the kind has a place for them.
std::string fillIn(std::string_view pattern, const sMailCell& mail, std::string_view letter) {
    std::string text = mail.params.calculateNewRbfStrByOldRbfStr(pattern);
    const std::string sender = escapeMarkup(mail.senderName);
    switch (mail.kind) {
        case MailKind::signedLetter: return format(letter, sender, text);
        case MailKind::rankReport: return format(text, sender, mail.value);
        case MailKind::itemReport: return format(text, sender, itemName(mail.value));
        default: return text;
    }
}

/// A row has room for a few lines of text: of a longer reward it lists the first entries, which are all
/// that it could show, so that a reward of thousands does not hold the game while the row lays them out.
constexpr size_t rowRewardEntries = 16;

/// The pattern takes a name and an amount. Of the items and then the monsters, the first `most`.
std::string listReward(const sMailReward& reward, std::string_view entry,
                       size_t most = std::numeric_limits<size_t>::max()) {
    std::string list;
    size_t listed = 0;
    for (const auto& [id, amount] : reward.items) {
        if (listed++ == most) return list;
        list += format(entry, itemName(id), amount);
    }
    for (const auto& [id, amount] : reward.monsters) {
        if (listed++ == most) return list;
        const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(id);
        list += format(entry, monster ? monster->getGerName() : "", amount);
    }
    return list;
}

std::string rowPattern(const sMailCell& mail) {
    if (mail.templateID == 0) return isFromSystem(mail) ? mail.content : escapeMarkup(mail.content);
    return bracesToAngles(Zan_GameInfo::GetConfigValue("email_content.xml", mail.templateID, "des"));
}

}  // namespace

std::string mailRowText(const sMailCell& mail) {
    return fillIn(rowPattern(mail), mail, rowLetter) + listReward(mail.reward, "%s:%u;", rowRewardEntries);
}

std::string mailAgeText(uint32_t mailTime, uint32_t now) {
    constexpr int hoursPerDay = secondsPerDay / secondsPerHour;
    const int64_t hours = (now - std::min(mailTime, now)) / secondsPerHour;
    const bool beforeMidnight = engine::localTime(now).tm_hour < hours % hoursPerDay;
    const int64_t days = hours / hoursPerDay + beforeMidnight;
    if (days == 0) return Zan_GameInfo::GetDescription(GameText::today);
    return format(Zan_GameInfo::GetDescription(GameText::daysAgo), days);
}

std::string systemMailRowTitle(const sMailCell& mail) {
    if (const Vey_SystemMailData* found = systemTemplateOf(mail)) {
        return bracesToAngles(mail.params.calculateNewRbfStrByOldRbfStr(found->title));
    }
    return mail.kind == MailKind::reward ? "<prop fffff00f-26>系统奖励" : "<prop fffff00f-26>系统信息";
}

std::string systemMailTitle(const sMailCell& mail) {
    return systemTemplateOf(mail) || isFromSystem(mail) ? systemMailRowTitle(mail) : "";
}

std::string systemMailContent(const sMailCell& mail) {
    const Vey_SystemMailData* found = systemTemplateOf(mail);
    if (!found && !isFromSystem(mail)) return "";
    std::string text =
        fillIn(found ? found->content : "<prop ffffffff-24>" + mail.content, mail, detailLetter);
    if (!mail.reward.empty()) text += "\n获得:\n" + listReward(mail.reward, "%s*%u;");
    return bracesToAngles(text);
}
