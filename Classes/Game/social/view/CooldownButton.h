// The send button of the chat and the horns: disabled, and counting the seconds, until the pause between two
// things said is over.
#pragma once

#include "Common/Engine.h"
#include "Game/social/data/TalkCooldown.h"

class CooldownButton {
public:
    CooldownButton(Node& owner, const TalkCooldown& cooldown) : owner_(owner), cooldown_(cooldown) {}

    /// Shows the cool-down as it stands, and keeps counting while it holds.
    void restart(Button* button);

private:
    void update();
    void enableTalk();

    Node& owner_;
    const TalkCooldown& cooldown_;
    Weak<Button> button_;
};
