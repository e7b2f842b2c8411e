// The records of the chat: a message, a private contact and an entry of the mute list.
#pragma once

#include "Common/net/Wire.h"

enum class ChatChannel : uint8_t {
    none = 0,
    world = 1,
    guild = 3,
    /// The feedback form, which has no messages.
    feedback = 4,
    // These two are never on the wire.
    contacts = 5,
    conversation = 6,
};

enum class ChatMessageType : uint8_t { text = 1, voice = 2 };

struct Zan_ChatData {
    std::string roleName;
    std::string message;
    std::string location;
    /// The sender's office in their union.
    uint8_t familyTitle = 0;
    uint8_t title = 0;
    uint64_t time = 0;
    uint32_t roleID = 0;
    bool isMale = true;
    uint32_t head = 0;
    ChatMessageType msgType = ChatMessageType::text;
    uint8_t vip = 0;

    bool operator==(const Zan_ChatData&) const = default;
};

using ChatLines = std::vector<Zan_ChatData>;

/// A contact of the private chat, with the last message of the conversation.
struct Zan_ChatList : Zan_ChatData {
    /// Unread messages.
    int8_t messageCount = 0;
    uint16_t level = 0;
    uint64_t fightPower = 0;
    /// 0 while online.
    uint32_t logoutTime = 0;
};

struct Vey_ChatGagData {
    std::string roleName;
    /// A mute, an unmute, a mute, and so on.
    std::vector<uint32_t> times;

    void addTime(uint32_t time) { times.push_back(time); }
    bool isMutedNow() const { return times.size() % 2 == 1; }

    bool wasMutedAt(uint32_t time) const {
        for (size_t unmute = 1; unmute < times.size(); unmute += 2) {
            if (times[unmute - 1] < time && time < times[unmute]) return true;
        }
        return isMutedNow() && time >= times.back();
    }

    void fields(auto& io) { io(roleName, times); }
};
