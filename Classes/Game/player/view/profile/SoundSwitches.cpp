/*
 * Joins the layout's four sound buttons to the audio. A tap stores the choice in the device
 * settings, applies it to the audio and draws both pairs again from the audio's own state, so no
 * copy of that state is kept here.
 */
#include "Game/player/view/profile/SoundSwitches.h"

#include "Common/audio/Zan_Audio.h"
#include "engine/platform/Settings.h"

void SwitchButtons::show(bool isOn) const {
    // The "open" button switches on, so it is seen while the sound is off.
    open->setVisible(!isOn);
    close->setVisible(isOn);
}

void SoundSwitches::bind(LayoutBinder& layout) {
    layout.member("musicOpen", music_.open);
    layout.member("musicClose", music_.close);
    layout.member("soundOpen", sound_.open);
    layout.member("soundClose", sound_.close);
    layout.button("onMusicOnClick", [this] { switchMusic(true); });
    layout.button("onMusicOffClick", [this] { switchMusic(false); });
    layout.button("onSoundOnClick", [this] { switchSound(true); });
    layout.button("onSoundOffClick", [this] { switchSound(false); });
}

void SoundSwitches::show() const {
    music_.show(Zan_Audio::getInstance()->getBackGroundOpen());
    sound_.show(Zan_Audio::getInstance()->getEffectsoundOpen());
}

void SoundSwitches::switchMusic(bool on) const {
    // The key records "off", hence the inversion: switching on stores false.
    engine::settings().setBool(Zan_Audio::musicOffKey, !on);
    Zan_Audio::getInstance()->setBackGrondOpen(on);
    show();
}

void SoundSwitches::switchSound(bool on) const {
    engine::settings().setBool(Zan_Audio::soundOffKey, !on);
    Zan_Audio::getInstance()->setEffectsoundOpen(on);
    show();
}
