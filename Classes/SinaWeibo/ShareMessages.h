// What the game server is told of a bound Weibo account and of shares, so that it can reward them.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"

using InviteBindWeibo = EmptyMessage<11810>;
using InviteBindWeiboResult = ResultMessage<11811>;

struct WeiboShared {
    static constexpr MessageId id = 11812;
    /// What was shared; for a level-up, the level.
    uint16_t type = 0;
    void fields(auto& io) { io(type); }
};

using WeiboSharedResult = ResultMessage<11813>;

inline constexpr ResultText weiboSharedTexts[] = {
    {2, "不能重复分享"},
    {3, "没有可以分享的事件"},
    {otherResult, "分享成功"},
};

using WeChatTimelineShared = EmptyMessage<10130>;
