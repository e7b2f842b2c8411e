/*
 * Turns a homestead error code into its text, wrapping codes at 28 and leaving remainders 0 and 1
 * empty.
 */
#include "Game/homeland/data/HomeSteadMessages.h"

#include "Common/text/Zan_TextMgr.h"

std::string getHomeSteadError(uint8_t code) {
    constexpr int firstTextId = 20000246;
    constexpr int firstWithText = 2;
    constexpr int codeCount = 28;
    // Code 30 wraps to 2 and so finds text 20000248.
    const int index = code % codeCount;
    return index < firstWithText ? std::string() : findText(firstTextId + index);
}
