/*
 * Judges role names and suggests random ones. faultOfRoleName tests emptiness, then length, then
 * encoding, forbidden words and character ranges, and the first test that fails decides the fault.
 * Suggestions come from a table that load sorts into four lists by type; randomName joins one
 * entry from each of two lists.
 */
#include "Game/login/data/RoleNames.h"

#include <algorithm>

#include "Common/Engine.h"
#include "Common/text/StringConvert.h"
#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Common/xml/Table.h"
#include "Game/player/data/RoleRecord.h"
#include "engine/core/Clock.h"

namespace {

constexpr size_t mostUtf16Units = 8;

bool isAllowed(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return within(0x4E00, 0x9FFF) || within('a', 'z') || within('A', 'Z') || within('0', '9');
}

std::string anyOf(const std::vector<std::string>& parts) {
    // The test for an empty list also keeps randomInt from being asked for the range 0 to -1.
    return parts.empty() ? "" : parts[engine::randomInt(0, static_cast<int>(parts.size()) - 1)];
}

}  // namespace

NameFault faultOfRoleName(std::string_view name) {
    if (name.empty()) return NameFault::empty;
    const std::u32string characters = StringConvert::s2ws(name);
    // A character above 0xFFFF takes two UTF-16 units: eight characters with one of these count as
    // 9 and are too long.
    const size_t surrogatePairs = std::ranges::count_if(characters, [](char32_t c) { return c > 0xFFFF; });
    if (characters.size() + surrogatePairs > mostUtf16Units) return NameFault::tooLong;
    // Bytes that do not survive the conversion there and back are not proper UTF-8. Such a name is
    // illegal before the word check sees it.
    const bool isUtf8 = StringConvert::ws2s(characters) == name;
    if (!isUtf8 || Zan_DirtyWordsCheck::getInstance()->checkDatabuf(name)) return NameFault::illegal;
    return std::ranges::all_of(characters, isAllowed) ? NameFault::none : NameFault::illegal;
}

RoleNames RoleNames::load() {
    RoleNames names;
    const Zan_XmlNode table = readDocument("xml/role_name.xml");
    const auto rows = table.queryNodesByName("*|name");
    if (rows.empty()) logInfo("init name templete failed.");
    for (const Zan_XmlNode* row : rows) {
        size_t type = 1;
        row->read("type", type);
        // A type of 4 or more has no list, and its row is skipped.
        if (type < names.parts.size()) names.parts[type].push_back(row->get<std::string>("name"));
    }
    return names;
}

std::string RoleNames::randomName(uint8_t sex) const {
    const size_t type = sex == Sex::male ? 0 : 1;
    // Drawn in a statement of its own, because the operands of + may be evaluated in either order.
    const std::string first = anyOf(parts[type]);
    return first + anyOf(parts[type + 2]);
}
