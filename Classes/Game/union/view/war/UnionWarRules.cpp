/*
 * Holds the sort orders and star displays that the war screens share, with no state of its own.
 * The comparisons are strict, so two equal members give false both ways round, as the standard
 * sorts require.
 */
#include "Game/union/view/war/UnionWarRules.h"

#include "Common/text/Format.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

bool isChosen(const Vey_FamilyMember& member, const std::vector<uint32_t>& chosen) {
    return std::ranges::find(chosen, member.roleID) != chosen.end();
}

}  // namespace

bool comesFirstForSelection(const Vey_FamilyMember& first, const Vey_FamilyMember& second,
                            const std::vector<uint32_t>& chosen) {
    // With one member chosen and the other not, the choice decides alone: a chosen level 10
    // precedes an unchosen level 90.
    const bool firstChosen = isChosen(first, chosen);
    if (firstChosen != isChosen(second, chosen)) return firstChosen;
    if (first.roleLevel != second.roleLevel) return first.roleLevel > second.roleLevel;
    return first.fightPower > second.fightPower;
}

bool comesFirstByFightPower(const Vey_FamilyMember& first, const Vey_FamilyMember& second) {
    if (first.fightPower != second.fightPower) return first.fightPower > second.fightPower;
    return first.roleLevel > second.roleLevel;
}

bool comesFirstByLevel(const Vey_FamilyMember& first, const Vey_FamilyMember& second) {
    if (first.roleLevel != second.roleLevel) return first.roleLevel > second.roleLevel;
    return first.fightPower > second.fightPower;
}

void loadWarPictures() {
    engine::loadSheet("pic_union.plist");
    engine::loadSheet("number1.plist");
}

std::array<std::string, 3> starDigitFrames(uint32_t stars) {
    // The cap keeps the text at exactly three characters: 7 becomes "007" and the frames "00.png",
    // "00.png", "07.png", while 1234 becomes "999".
    const std::string digits = format("%03d", std::min<uint32_t>(stars, 999));
    return {format("0%c.png", digits[0]), format("0%c.png", digits[1]), format("0%c.png", digits[2])};
}

void showStarDigits(const StarDigits& digits, uint32_t stars) {
    const std::array<std::string, 3> frames = starDigitFrames(stars);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A digit whose frame is not loaded keeps its present picture.
        if (engine::hasPicture(frames[i])) NSGameHelper::setSpriteFrameWithFrameCache(digits[i], frames[i]);
    }
}

// So 0 is "empty", 1 to 3 are "half", and 4 or more are "full".
std::string_view figureLookOf(uint8_t starsLeft) {
    if (starsLeft == 0) return "empty";
    // Three stars left has no look of its own: it counts as a half.
    return starsLeft >= 4 ? "full" : "half";
}
