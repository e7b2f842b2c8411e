// What the player types into a chat, a horn or a red paper is checked and masked the same way before it is
// sent: the characters allowed, forbidden words starred out, not empty, and under the channel's byte limit.
#pragma once

#include <string>
#include <string_view>

struct TalkText {
    /// Masked, and ready to send when there is no refusal.
    std::string text;
    /// The text id of the toast that refuses it; empty when the text may go.
    std::string_view refusal;
};

/// The text id of what a chat, or a list of messages, says before its first line.
inline constexpr std::string_view noTalkYet = "30000003";

/// `tooLong` is the first length in bytes that is refused; 0 for no limit. Bytes are those of UTF-8, so a
/// Chinese character counts three.
TalkText checkTalkText(std::string typed, size_t tooLong);
