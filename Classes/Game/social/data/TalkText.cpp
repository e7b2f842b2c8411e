/*
 * The tests for empty and too long see the text as replaceDirtys left it. Length counts bytes,
 * reaching tooLong already fails, and 0 sets no limit.
 */
#include "Game/social/data/TalkText.h"

#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Game/ui/data/NSGameHelperText.h"

TalkText checkTalkText(std::string typed, size_t tooLong) {
    if (!NSGameHelper::safeContentChect(typed)) return {std::move(typed), "20000095"};
    Zan_DirtyWordsCheck::getInstance()->replaceDirtys(typed);
    if (typed.empty()) return {std::move(typed), "40000017"};
    if (tooLong != 0 && typed.size() >= tooLong) return {std::move(typed), "20000235"};
    return {std::move(typed), {}};
}
