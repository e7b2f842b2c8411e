/*
 * Results 2 and 6 have texts of their own; any other result is added to the base id, so 3 looks up
 * text 20000234.
 */
#include "Game/social/data/HornMessages.h"

#include "Common/text/ResultText.h"
#include "Common/text/Zan_TextMgr.h"

std::string TrumpetMessageResult::failureText() const {
    static constexpr ResultText exceptions[] = {{2, TextId{"20000231"}}, {6, TextId{"30000006"}}};
    constexpr int firstTextId = 20000231;

    const std::string text = resultText(exceptions, result);
    return text.empty() ? findText(firstTextId + result) : text;
}
