// The music and sound switches, which the trainer's sheet and the settings share.
#pragma once

#include "Game/ui/view/LayoutBinder.h"

/// Two buttons in one place, of which the one that would change the state shows.
struct SwitchButtons {
    Member<Node> open, close;

    void show(bool isOn) const;
};

class SoundSwitches {
public:
    void bind(LayoutBinder& layout);
    /// Shows the state that the audio is in.
    void show() const;

private:
    void switchMusic(bool on) const;
    void switchSound(bool on) const;

    SwitchButtons music_, sound_;
};
