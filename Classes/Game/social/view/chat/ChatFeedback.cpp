#include "Game/social/view/chat/ChatFeedback.h"

#include "Game/ui/notYetAvailable.h"

bool mayFeedBack() {
    return true;
}

void sendFeedBack(const std::string&, const std::string&) {
    notYetAvailable("Vey_FeedBackInterface");
}

void listenToFeedbackResult(MessageListener&, std::function<void()>) {}
