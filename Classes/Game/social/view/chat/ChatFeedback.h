// The feedback form of the chat's GM tab goes through the feedback feature.
#pragma once

#include <string>

#include "Game/social/data/FeedbackMessages.h"

/// Whether the pause since the last feedback is over.
bool mayFeedBack();
void sendFeedBack(const std::string& title, const std::string& content);
/// Shows the server's answer; true when it accepted the feedback.
bool showFeedbackResult(const FeedbackResult& reply);
