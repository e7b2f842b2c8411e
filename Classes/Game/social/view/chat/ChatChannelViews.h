// What the chat window shows for each of its channels. A window that embeds the chat for one channel, as
// the union does, reads the same table.
#pragma once

#include <span>

#include "Game/social/data/Zan_ChatData.h"

struct ChatChannelView {
    ChatChannel channel;
    /// The tab drawn selected.
    ChatChannel tab;
    /// The send bar with the input; the union's only while the player has a union.
    bool sendBar;
    bool feedbackForm;
    /// The messages, or the contacts, or both.
    bool messages;
    bool contacts;
};

inline constexpr ChatChannelView chatChannelViews[] = {
    {ChatChannel::world, ChatChannel::world, true, false, true, false},
    {ChatChannel::guild, ChatChannel::guild, true, false, true, false},
    {ChatChannel::feedback, ChatChannel::feedback, false, true, false, false},
    {ChatChannel::contacts, ChatChannel::contacts, false, false, false, true},
    {ChatChannel::conversation, ChatChannel::contacts, true, false, true, true},
};

/// The world's for a channel that has no view.
const ChatChannelView& viewOfChannel(ChatChannel channel);

/// The tabs of the chat window, in the order of their buttons.
inline constexpr ChatChannel chatTabs[] = {ChatChannel::world, ChatChannel::guild, ChatChannel::feedback,
                                           ChatChannel::contacts};
