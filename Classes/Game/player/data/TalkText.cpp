#include "Game/player/data/TalkText.h"

#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Game/ui/data/NSGameHelperText.h"

namespace {

/// Spaces, line breaks and the full-width space of the input methods say nothing: a line of them alone is an
/// empty bubble for everyone who reads it.
bool saysNothing(std::string_view text) {
    constexpr std::string_view fullWidthSpace = "\u3000";
    while (!text.empty()) {
        if (text.starts_with(fullWidthSpace)) {
            text.remove_prefix(fullWidthSpace.size());
        } else if (std::string_view(" \t\n\r").find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

TalkText checkTalkText(std::string typed, size_t tooLong) {
    if (!NSGameHelper::safeContentChect(typed)) return {std::move(typed), "20000095"};
    Zan_DirtyWordsCheck::getInstance()->replaceDirtys(typed);
    if (saysNothing(typed)) return {std::move(typed), "40000017"};
    if (tooLong != 0 && typed.size() >= tooLong) return {std::move(typed), "20000235"};
    return {std::move(typed), {}};
}
