/*
 * Finds a channel's row by a linear search, with the table's first row as the fallback.
 */
#include "Game/social/view/chat/ChatChannelViews.h"

#include <algorithm>

const ChatChannelView& viewOfChannel(ChatChannel channel) {
    const auto* found = std::ranges::find(chatChannelViews, channel, &ChatChannelView::channel);
    return found == std::end(chatChannelViews) ? chatChannelViews[0] : *found;
}
