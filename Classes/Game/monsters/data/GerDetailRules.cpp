/*
 * Turns monster attributes into the numbers and texts of a details view; each function works from
 * its arguments alone. The text functions share one convention: a type found in a percent table is
 * divided by 100 and gets a per cent sign, while the rest print as they stand, with no decimals.
 */
#include "Game/monsters/data/GerDetailRules.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"

namespace {

/// Attack, HP, starting energy and the limit of energy.
constexpr int basicTypes[] = {1, 2, 11, 12};
/// Life steal and reflection count in hundredths of a per cent, and so do a destiny's attack and HP.
constexpr int percentTypes[] = {13, 14};
constexpr int destinyPercentTypes[] = {13, 14, 17, 18};

}  // namespace

GerData specimenOf(const GerTemplete& kind, int form) {
    // A form outside 1 to 3 is clamped first. With ten ranks to a form, form 2 gives rank 10, and
    // form 7 counts as 3 and gives rank 20.
    return {.typeID = kind.typeID,
            .quallity = static_cast<uint16_t>((std::clamp(form, 1, gerFormCount) - 1) * gerRanksPerForm),
            .level = 1,
            .attack = kind.attack,
            .hpMax = kind.hpMax};
}

float gerExpPercent(const GerTables& tables, int level, uint64_t exp) {
    const uint64_t from = tables.getExpByLevel(level - 1), to = tables.getExpByLevel(level);
    // Also keeps the unsigned difference from wrapping and gives clamp its bounds in order. From
    // 100 to 300, an experience of 150 gives 25.
    if (to <= from) return 0;
    return static_cast<float>(std::clamp(exp, from, to) - from) * 100 / static_cast<float>(to - from);
}

std::string talentSummary(const GerTemplete& kind) {
    std::string text;
    for (const auto& [type, value, name] : kind.talentList) {
        if (contains(basicTypes, type)) continue;
        text += contains(percentTypes, type) ? format("%s +%.0f%% ", name, value / 100)
                                             : format("%s +%.0f ", name, value);
    }
    return text;
}

std::string destinyBonusText(const std::vector<Zan_DestinyAttribute>& bonuses) {
    std::string text;
    for (const auto& [type, value, name] : bonuses) {
        if (value <= 0) continue;
        text += contains(destinyPercentTypes, type) ? format("%s +%.0f%%", name, value / 100)
                                                    : format("%s +%.0f ", name, value);
    }
    return text;
}

std::array<std::string, gerAttributeCount> attributeTexts(const std::vector<Zan_DestinyAttribute>& attributes,
                                                          uint64_t hp, uint32_t attack) {
    std::array<std::string, gerAttributeCount> texts;
    texts.fill("0");
    texts[0] = std::to_string(attack);
    texts[1] = std::to_string(hp);
    for (const auto& [type, value, name] : attributes) {
        // Type 1 belongs at index 0. A type beyond 16, such as 17, has no place and is skipped;
        // type 1 or 2 in the list would replace the attack or HP set above.
        if (std::string* text = elementAt(texts, int64_t{type} - 1))
            *text = contains(percentTypes, type) ? format("%.0f%%", value / 100) : format("%.0f", value);
    }
    return texts;
}
