/*
 * Turns the world king's replies into state and display values: fighter lists and stages are
 * written into Vey_WorldKingInfo, while counts, places, results and records become digits,
 * colours, button flags and texts. Nothing is kept between calls; what must last goes into the
 * info or slots that the caller passes. A record's text is made in steps: a template id is picked
 * from the outcome, its pattern is fetched, escaped names and figures are filled in, and the
 * result is cut to length.
 */
#include "Game/pvp/worldking/data/WorldKingRules.h"

#include "Common/Lookup.h"
#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/pvp/data/Vey_WorldKingConfigure.h"
#include "Game/ui/data/Markup.h"
#include "engine/core/Clock.h"

namespace {

constexpr uint16_t coinEntry = 20007;
constexpr int secondsPerDay = 86400;
constexpr size_t longestRecordText = 511;

std::string templateOf(int id) {
    return bracesToAngles(Zan_GameInfo::GetConfigValue("email_content.xml", id, "des"));
}

/// Cut at a character's start, so that no half character is left.
std::string cutToLength(std::string text) {
    // Sizes are in bytes, and a character can take several. If a three-byte character fills bytes
    // 510 to 512, byte 511 is a continuation byte, so end steps back to 510 and the whole
    // character goes.
    if (text.size() <= longestRecordText) return text;
    size_t end = longestRecordText;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

}  // namespace

void adoptFighters(Vey_WorldKingInfo& info, WorldKingFighters fighters, uint32_t ownRoleID, int ownServerID) {
    for (const Vey_WorldKingFighter& fighter : fighters) {
        if (fighter.roleID != ownRoleID || fighter.serverID != ownServerID) continue;
        info.myRank = static_cast<int>(fighter.rank);
        info.canAtkTime = fighter.canBeAtkTime;
    }
    // The cut comes after the search, so a player listed seventh or later still gets his rank and
    // protection time.
    if (fighters.size() > worldKingFighterCells) fighters.resize(worldKingFighterCells);
    info.fighters = std::move(fighters);
}

FinalsStep applyStage(Vey_WorldKingInfo& info, int8_t stage) {
    FinalsStep step = FinalsStep::none;
    // Only a change of stage yields a finals step, so a repeated finals reply does not start them
    // twice. Going to closed raises toCloseFlag; a second closed reply lowers it again if it is
    // still up.
    if (stage == info.currentStatus) {
        info.toCloseFlag = false;
    } else {
        if (stage == WorldKingStage::closed) info.toCloseFlag = true;
        info.currentStatus = stage;
        if (stage == WorldKingStage::finals) step = FinalsStep::start;
        if (stage == WorldKingStage::started) step = FinalsStep::clear;
    }
    info.isOpen = stage;
    return step;
}

void adoptStakes(std::array<uint32_t, 6>& slots, const std::vector<uint32_t>& stakes) {
    std::copy_n(stakes.begin(), std::min(stakes.size(), slots.size()), slots.begin());
}

std::string fightFailureTextId(uint8_t result) {
    constexpr int firstText = 10000135, lastCode = 17;
    // Result 2 gives 10000137 and 17 gives 10000152; 0, 1 and anything above 17 share the
    // fallback.
    if (result >= 2 && result <= lastCode) return format("%d", firstText + result);
    return "10000125";
}

std::vector<std::pair<char, float>> streakDigits(int streak, float digitWidth) {
    std::vector<std::pair<char, float>> digits;
    if (streak <= 1) return digits;
    const std::string text = format("%d", streak);
    float x = 0;
    // Walks from the last digit: 123 at width 26 gives 3 at 0, 2 at -26 and 1 at -52.
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, x -= digitWidth)
        digits.emplace_back(*digit, x);
    return digits;
}

Color strengthColor(int hpPercent) {
    // A bound belongs to the higher band: 50 is blue, 49 and 10 are yellow, 9 is red.
    if (hpPercent >= 50) return {0, 0, 255};
    if (hpPercent >= 10) return {255, 255, 0};
    return {255, 0, 0};
}

std::string ownPlaceText(int place) {
    return place == 0 ? std::string("我的排名:未入榜") : format("我的排名:%d", place);
}

std::pair<float, float> guessShares(uint32_t odd, uint32_t even) {
    // Added as doubles, since two large uint32_t counts could wrap around. 30 against 10 gives 75
    // and 25.
    const double sum = static_cast<double>(odd) + even;
    if (sum == 0) return {0.f, 0.f};
    return {static_cast<float>(odd / sum * 100), static_cast<float>(even / sum * 100)};
}

std::array<bool, 6> guessButtons(uint32_t guessCoin, bool guessType, const std::array<uint32_t, 6>& stakes,
                                 int8_t stage) {
    std::array<bool, 6> enabled{};
    if (stage == WorldKingStage::closed) return enabled;
    for (size_t index = 0; index < enabled.size(); ++index) {
        // Slots 0 to 2 are the odd side, 3 to 5 the even side. With stakes of 100, 200 and 500 on
        // both, an even guess of 200 leaves just index 4 enabled.
        const bool even = index >= 3;
        enabled[index] = guessCoin == 0 || (guessType == even && guessCoin == stakes[index]);
    }
    return enabled;
}

int ownRecordTemplate(const Vey_WorldKingRecordData& record) {
    const bool attacked = record.atkOrDef == 1, won = record.isWin != 0;
    if (attacked) return won ? 1102 : 1101;
    return won ? 1103 : 1104;
}

std::optional<BattlefieldRecordText> battlefieldRecordText(const Vey_WorldKingRecord2Data& record) {
    const WorldKingRewardEntry* coins = findBy(record.coins, &WorldKingRewardEntry::id, coinEntry);
    if (!coins) return std::nullopt;
    BattlefieldRecordText text{.names = {record.atkName, record.defName}};
    // An amount of zero stays unset, which leads to template 1105 or 1106 instead of 1107 or 1108.
    if (coins->amount > 0) text.amount = coins->amount;
    if (record.type == 0) {
        text.templateID = text.amount ? 1107 : 1105;
        text.names.push_back(record.atkName);
        text.streak = record.muiltKillCount;
        // A negative count is raised to 0 first; cast directly, -1 would be looked up as 65535.
        const Vey_WorldKingTitle* title = Vey_WorldKingConfigure::getInstance()->queryTitleByNumber(
            static_cast<uint16_t>(std::max<int16_t>(record.muiltKillCount, 0)));
        text.title = title ? title->title : "未知称号";
    } else {
        text.templateID = text.amount ? 1108 : 1106;
        text.names.push_back(record.defName);
    }
    return text;
}

std::string recordRichText(const Vey_WorldKingRecordData& record) {
    const std::string pattern = templateOf(ownRecordTemplate(record));
    if (pattern.empty()) return "";
    return cutToLength(format(pattern, escapeMarkup(record.enemyName), record.newRank));
}

std::string recordRichText(const Vey_WorldKingRecord2Data& record) {
    const std::optional<BattlefieldRecordText> text = battlefieldRecordText(record);
    if (!text) return "";
    const std::string pattern = templateOf(text->templateID);
    if (pattern.empty()) return "";
    std::vector<std::string> names;
    // Both record types carry three names, so the indexes 0 to 2 below exist.
    for (const std::string& name : text->names) names.push_back(escapeMarkup(name));
    const uint32_t amount = text->amount.value_or(0);
    // The formatter drops what a template does not ask for.
    if (record.type == 0)
        return cutToLength(
            format(pattern, names[0], names[1], names[2], text->streak, escapeMarkup(text->title), amount));
    return cutToLength(format(pattern, names[0], names[1], names[2], amount));
}

std::string recordTimeText(uint32_t time, uint32_t now) {
    const int64_t days = (int64_t{now} - int64_t{time}) / secondsPerDay;
    if (days != 0) return format(getText("20000214"), days);
    // Less than 24 hours apart, equal days of the month mean the same date. From 23:00 to 01:00 is
    // 0 whole days, but the dates differ, so it counts as yesterday.
    const bool today = engine::localTime(time).tm_mday == engine::localTime(now).tm_mday;
    return getText(today ? "20000212" : "20000213");
}

std::pair<std::string, std::string> replayNames(const Vey_WorldKingRecordData& record,
                                                const std::string& ownName) {
    if (record.atkOrDef != 0) return {ownName, record.enemyName};
    return {record.enemyName, ownName};
}

std::pair<std::string, std::string> replayNames(const Vey_WorldKingRecord2Data& record) {
    if (record.winIsAtk != 0) return {record.atkName, record.defName};
    return {record.defName, record.atkName};
}
