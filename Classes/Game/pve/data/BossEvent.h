// What tells the two world bosses apart. They speak one protocol, whose messages are declared with Hu Lao's
// ids: `event.send(BossFight{})`, `listen(event.idOf<BossHpPush>(), ...)`.
#pragma once

#include "Common/net/Messaging.h"

struct BossEvent {
    uint8_t eventID;
    std::string_view name;
    /// Its name in the log.
    std::string_view tag;
    /// Added to each of Hu Lao's message ids.
    MessageId idShift;

    template <class Message>
    constexpr MessageId idOf() const {
        return static_cast<MessageId>(Message::id + idShift);
    }

    template <class Message>
    void send(const Message& message) const {
        std::vector<MessageId> answers = answersOf<Message>();
        for (MessageId& answer : answers) answer = static_cast<MessageId>(answer + idShift);
        ::send(idOf<Message>(), message, std::move(answers));
    }

    constexpr bool operator==(const BossEvent&) const = default;
};

inline constexpr BossEvent huLaoEvent{1, "铃铃塔", "hula", 0};
inline constexpr BossEvent nanManEvent{2, "战南蛮", "nanm", 1200};
