// The click of every menu item and button.
#pragma once

#include "Common/audio/Zan_Audio.h"
#include "engine/controls/Tappable.h"

struct SoundDelegate {
    /// Plays the control's own sound, or else the usual click.
    static void execute(const engine::Tappable& sender) {
        if (sender.getSound().empty()) return playSound(Sound::click);
        Zan_Audio::getInstance()->playEffect(sender.getSound());
    }
};
