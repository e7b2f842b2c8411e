/*
 * Hands the feedback form's question and text to the feedback feature found through
 * findEntrance(), and turns the server's reply into a message.
 */
#include "Game/social/view/chat/ChatFeedback.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/social/Vey_FeedBackInterface.h"
#include "Game/ui/Zan_Message.h"

bool mayFeedBack() {
    return findEntrance<Vey_FeedBackInterface>()->canFeedBack();
}

void sendFeedBack(const std::string& title, const std::string& content) {
    findEntrance<Vey_FeedBackInterface>()->cs_role_suggest(title, content);
}

bool showFeedbackResult(const FeedbackResult& reply) {
    // Clearing has to come first, or it would take the answer away too.
    Zan_Message::removeALLMessage();
    Zan_Message::showResult(feedbackTexts, reply.result);
    return reply.result == FeedbackResult::accepted;
}
