/*
 * Words the online state, the add state and the removal question of the friend rows, without
 * keeping any state.
 */
#include "Game/social/data/FriendTexts.h"

#include "Common/text/Format.h"
#include "Game/ui/data/ServerZone.h"

std::string lastOnlineText(int64_t now, uint32_t logoutTime) {
    if (logoutTime == 0) return "当前在线";
    const int64_t since = now - logoutTime;
    // The largest unit that fits wins and its remainder is dropped: 7300 seconds since the logout
    // read as 2 hours.
    if (since >= secondsPerDay) return format("%d天前在线", since / secondsPerDay);
    if (since >= secondsPerHour) return format("%d小时前在线", since / secondsPerHour);
    if (since >= secondsPerMinute) return format("%d分钟前在线", since / secondsPerMinute);
    // Also reached when the logout time lies ahead of now, because the difference is signed and
    // then negative.
    return "1分钟前在线";
}

std::string_view addStateText(FriendAddState state) {
    switch (state) {
        case FriendAddState::mayInvite: return "邀请";
        case FriendAddState::invited: return "已邀请";
        case FriendAddState::alreadyFriend: return "已添加";
    }
    return "";
}

DeletePrompt deletePrompt(bool onDeleteTab) {
    if (onDeleteTab) return {"删除好友", "训练师，请确认是否要和%s绝交？"};
    return {"删除仇人", "训练师，请确认是否要和%s冰释前嫌？"};
}
