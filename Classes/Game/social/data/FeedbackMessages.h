// The player's feedback: whether the server takes any, and a title with a content.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"

using FeedbackOpen = EmptyMessage<10132>;
/// Not 0 while feedback is taken.
using FeedbackOpenReply = ValueMessage<10133, uint8_t>;

struct Feedback {
    static constexpr MessageId id = 10134;
    std::string title;
    std::string content;
    void fields(auto& io) { io(title, content); }
};

struct FeedbackResult : ResultMessage<10135> {
    /// Unlike most replies, 0 is success.
    static constexpr uint8_t accepted = 0;
};

inline constexpr ResultText feedbackTexts[] = {
    {FeedbackResult::accepted, "谢谢反馈"},
    {1, "未开放功能"},
    {2, "时间间隔未到"},
    {3, "标题为空"},
    {4, "标题过长"},
    {5, "内容为空"},
    {6, "内容超长"},
};
