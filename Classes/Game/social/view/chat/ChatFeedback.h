// The feedback form of the chat's GM tab goes through the feedback feature.
#pragma once

#include <functional>
#include <string>

class MessageListener;

/// Whether the pause since the last feedback is over.
bool mayFeedBack();
void sendFeedBack(const std::string& title, const std::string& content);
/// Shows the server's answer; `onAccepted` empties the form.
void listenToFeedbackResult(MessageListener& owner, std::function<void()> onAccepted);
