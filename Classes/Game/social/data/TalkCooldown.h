// The pause that a player must keep between two things said. Chat and horns each have their own.
#pragma once

#include <cstdint>

class TalkCooldown {
public:
    /// Reads the pause from "xml/talk_interval.xml".
    TalkCooldown();

    uint32_t getLastSendTime() const { return lastSendTime_; }
    int getLimitSeconds() const { return limitSeconds_; }
    /// Goes on below 0.
    int64_t getLeftCDTime() const;
    bool talkCDFinished() const { return getLeftCDTime() <= 0; }

    /// The server has just accepted something that the player said.
    void restartCooldown();

private:
    uint32_t lastSendTime_ = 0;
    int limitSeconds_ = 0;
};
