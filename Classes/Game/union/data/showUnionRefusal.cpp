/*
 * Turns a refusal into a message: exceptions go first, then the numbered text; without either,
 * only the wait ends.
 */
#include "Game/union/data/showUnionRefusal.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/ui/Zan_Message.h"

void showUnionRefusal(int textBase, int8_t result, ResultTexts exceptions) {
    Zan_Message::removeALLMessage();
    std::string text = resultText(exceptions, result);
    if (text.empty()) text = findText(textBase + result);
    if (!text.empty()) Zan_Message::showMessage(text);
}
