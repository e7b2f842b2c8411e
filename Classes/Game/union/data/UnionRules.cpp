/*
 * Orders the member and application lists, decides which management actions a title allows, and
 * prepares union texts for display or sending. Both list types are reduced to a Person, so one set
 * of keys serves them. The time and level orders come from two stable passes over plain keys,
 * while the title and fight power orders compare records directly. Nothing is remembered between
 * calls: lists are sorted in place and other results are returned.
 */
#include "Game/union/data/UnionRules.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

#include "Common/Engine.h"
#include "Common/SortByKey.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/ui/data/Markup.h"
#include "Game/union/data/UnionMessages.h"

namespace {

constexpr uint32_t minute = 60, hour = 3600, day = 86400;

struct Person {
    bool online;
    uint32_t offlineTime;
    int16_t level;
    int64_t fightPower;
};

Person personOf(const Vey_FamilyMember& member) {
    return {member.online, member.offlineTime, member.roleLevel, member.fightPower};
}

Person personOf(const Vey_FamilyReuest& request) {
    return {request.isOnLine, request.offLineTime, request.level, request.fightPower};
}

bool strongerFirst(const Person& a, const Person& b) {
    if (a.level != b.level) return a.level > b.level;
    return a.fightPower > b.fightPower;
}

// A title other than these two falls into the last group, whatever its number in the enum.
int titlePlace(UnionTitle title) {
    if (title == UnionTitle::leader) return 0;
    return title == UnionTitle::deputy ? 1 : 2;
}

template <class Record, class Before>
void sortBy(std::vector<Record>& records, SortOrder order, Before before) {
    // A union's members and requests may number thousands of records of names and texts: each is moved once.
    stableSortBy(records.begin(), records.end(), [&](const Record& a, const Record& b) {
        // Swapping the arguments reverses the order while ties still compare false both ways;
        // negating the result would break the strict ordering that a sort requires.
        return order == SortOrder::up ? before(a, b) : before(b, a);
    });
}

/// By the fight power, and then, keeping that order among equals, by the weightier part of the order's key,
/// the highest first (`up`) or the lowest: each part a plain number that is sorted a byte at a time, where
/// comparing the people of a list of thousands took most of its redraw.
template <class Record>
void sortPeople(std::vector<Record>& records, SortOrder order, auto weightier) {
    const auto sortByKey = [&](auto key) {
        if (order == SortOrder::up)
            return stableSortByKey(records.begin(), records.end(), key, std::greater());
        stableSortByKey(records.begin(), records.end(), key);
    };
    // The lesser key goes first, since the second pass leaves ties as it found them. With `up`,
    // the level/power pairs 5/10, 7/3, 5/40 become 5/40, 5/10, 7/3 and then 7/3, 5/40, 5/10.
    sortByKey([](const Record& record) { return personOf(record).fightPower; });
    sortByKey([&](const Record& record) { return weightier(personOf(record)); });
}

/// Online first, then the latest to leave, then the highest level.
auto laterKey(const Person& person) {
    // Everyone online gets the same time, 0, so that a leftover offline time cannot outweigh the
    // level.
    return std::tuple(person.online, person.online ? 0 : person.offlineTime, person.level);
}

int16_t levelKey(const Person& person) {
    return person.level;
}

}  // namespace

void sortByTime(std::vector<Vey_FamilyMember>& members, SortOrder order) {
    sortPeople(members, order, laterKey);
}

void sortByTime(std::vector<Vey_FamilyReuest>& requests, SortOrder order) {
    sortPeople(requests, order, laterKey);
}

void sortByLevel(std::vector<Vey_FamilyMember>& members, SortOrder order) {
    sortPeople(members, order, levelKey);
}

void sortByLevel(std::vector<Vey_FamilyReuest>& requests, SortOrder order) {
    sortPeople(requests, order, levelKey);
}

void sortByTitle(std::vector<Vey_FamilyMember>& members, SortOrder order) {
    sortBy(members, order, [](const Vey_FamilyMember& a, const Vey_FamilyMember& b) {
        const int placeA = titlePlace(a.familyTitle), placeB = titlePlace(b.familyTitle);
        if (placeA != placeB) return placeA < placeB;
        return strongerFirst(personOf(a), personOf(b));
    });
}

void sortByFightPower(std::vector<Vey_FamilyMember>& members) {
    std::ranges::stable_sort(members, [](const Vey_FamilyMember& a, const Vey_FamilyMember& b) {
        if (a.fightPower != b.fightPower) return a.fightPower > b.fightPower;
        return a.roleLevel > b.roleLevel;
    });
}

std::string offlineText(uint32_t offlineTime, uint32_t now) {
    // A time ahead of the clock counts as 0 seconds ago, where the unsigned subtraction would wrap
    // to a huge number.
    const uint32_t ago = now > offlineTime ? now - offlineTime : 0;
    if (ago < minute) return format(getText("20000108"), ago);
    if (ago < hour) return format(getText("20000109"), ago / minute);
    // Units are rounded down: 7300 seconds give 2 hours and 90000 give 1 day. Days must be tested
    // before the last line, which takes whatever is left as hours.
    if (ago >= day) return format(getText("20000111"), ago / day);
    return format(getText("20000110"), ago / hour);
}

bool mayManage(const Vey_FamilyMember& row, const Vey_FamilyMember& own, const UnionRights& rights) {
    if (row.roleID == own.roleID || row.familyTitle == UnionTitle::leader) return false;
    if (row.familyTitle == UnionTitle::deputy && own.familyTitle == UnionTitle::deputy) return false;
    // The right to change powers does not open the pop-up by itself.
    return rights.changeOwner || rights.delMember;
}

// A leader gets all three actions whatever the rights say. A deputy gets what the rights grant,
// and nothing against the leader; other titles get nothing. A null target is treated like an
// ordinary member.
ManagementButtons managementButtons(const Vey_FamilyMember* own, const Vey_FamilyMember* target,
                                    const UnionRights& rights) {
    ManagementButtons buttons;
    if (!own) return buttons;
    // Set before the titles are checked, so it describes the target even when no action is
    // allowed.
    buttons.dismisses = target && target->familyTitle == UnionTitle::deputy;
    if (own->familyTitle == UnionTitle::leader) {
        buttons.changeOwner = buttons.changeTitle = buttons.kick = true;
    } else if (own->familyTitle == UnionTitle::deputy) {
        if (target && target->familyTitle == UnionTitle::leader) return buttons;
        buttons.kick = rights.delMember;
        buttons.changeTitle = rights.changePower;
    }
    return buttons;
}

std::string titleText(UnionTitle title) {
    // The server gives the title: one that the texts lack is the server's.
    std::string text = findText(FamilyTextBase::title + static_cast<int>(title));
    if (text.empty()) logInfo("no text for the union title {}", static_cast<int>(title));
    return text;
}

std::string cutToLimit(std::string_view text, UnionTextLimit limit) {
    // Invalid bytes are replaced first, because utf8to32 throws on them. Counting in whole code
    // points keeps the cut from splitting one.
    const std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
    size_t used = 0, kept = 0;
    for (const char32_t character : characters) {
        size_t cost = 1;
        if (limit.bytes) {
            const auto unitCost = [](char32_t unit) -> size_t {
                return unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
            };
            // A character above U+FFFF takes two UTF-16 surrogates of 3 each, so it costs 6 here
            // and not the 4 bytes of its UTF-8 form.
            cost = character > 0xFFFF ? 2 * unitCost(0xD800) : unitCost(character);
        }
        // Stopping at the first character that does not fit keeps the result a prefix: under a
        // limit of 5 bytes, costs of 1, 2 and 3 keep two characters, as the third would make 6.
        if (used + cost > limit.limit) break;
        used += cost;
        ++kept;
    }
    return utf8::utf32to8(characters.substr(0, kept));
}

std::string unionTextToSend(std::string text, UnionTextLimit limit) {
    std::erase(text, '\n');
    std::erase(text, '\r');
    // Line breaks are gone by now, so they cannot split a word that the check looks for. The cut
    // comes last, so that the limit holds for the masked text.
    Zan_DirtyWordsCheck::getInstance()->replaceDirtys(text);
    return cutToLimit(text, limit);
}

std::string unionLogLine(const Vey_FamilyLogDtl& entry, const std::string* pattern, const std::string& date) {
    if (!pattern) return {};
    // Braces are converted in the pattern alone, before the names go in; converting the filled
    // line would also turn braces typed in a name into markup.
    const std::string line = bracesToAngles(*pattern);
    const std::string name = escapeMarkup(entry.roleName), other = escapeMarkup(entry.secondText);
    switch (entry.type) {
        case 1001:
        case 1006: return format(line, date, name);
        case 1002:
        case 1003:
        case 1004:
        case 1005:
        case 1007:
        case 1008:
        case 1009: return format(line, date, name, other);
        // This kind passes the other party ahead of the role's own name, and 1011 leaves the role
        // out.
        case 1010: return format(line, date, other, name);
        case 1011: return format(line, date, other);
        default: return {};
    }
}

std::optional<WorshipTaskButtons> worshipTaskButtons(uint16_t kind, uint8_t status, uint64_t progress,
                                                     uint64_t target) {
    constexpr uint16_t plain = 800, counted = 801, countedToo = 802, challenge = 803;
    constexpr uint8_t claimable = 3;
    switch (kind) {
        case plain: return WorshipTaskButtons{true, true, false};
        case counted:
        // Reaching the target exactly is enough; the status plays no part for these kinds.
        case countedToo: return WorshipTaskButtons{true, progress >= target, false};
        case challenge: {
            // The status alone decides here, and the claim and the challenge are never shown
            // together.
            const bool done = status == claimable;
            return WorshipTaskButtons{done, done, !done};
        }
        default: return std::nullopt;
    }
}
