// Music and sound effects behind the player's two switches: `playSound(Sound::reward)`.
#pragma once

#include <string>

#include "Common/Singleton.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Timers.h"

// Entries of the description file "background_music.xml".

enum class Music : uint16_t { main = 0, battle = 1, victory = 2, defeat = 3, login = 7, bossBattle = 8 };

enum class Sound : uint16_t {
    click = 4,
    reward = 5,
    gerLevelUp = 9,
    gerRankUp = 10,
    equipLevelUp = 11,
    equipRankUp = 12,
    compose = 13,
    achievement = 14,
};

/// Victory and defeat play once; the others loop.
void playMusic(Music music);
void playSound(Sound sound);

class Zan_Audio : public Singleton<Zan_Audio> {
public:
    using EffectId = engine::Audio::EffectId;

    static constexpr EffectId noEffect = 0xFEEDBAB;
    /// The settings that the switches start from. The settings window writes them.
    static constexpr std::string_view musicOffKey = "musicOff";
    static constexpr std::string_view soundOffKey = "soundOff";

    Zan_Audio();

    /// Remembered also while music is off. With a fade time, the old music fades out for that long, and
    /// then the new one fades in to the same volume.
    void playBackGround(const std::string& path, bool loop, float fadeSeconds = 0);
    void stopBackGround();
    /// Plays nothing, and answers noEffect, when effects are off or the path is empty.
    EffectId playEffect(const std::string& path, bool loop = false);
    void stopEffect(EffectId effect);

    bool getBackGroundOpen() const { return musicOn_; }
    void setBackGrondOpen(bool on);
    bool getEffectsoundOpen() const { return effectsOn_; }
    void setEffectsoundOpen(bool on) { effectsOn_ = on; }
    float getBackgroundMusicVolume() const { return volume_; }
    void setBackgroundMusicVolume(float volume);

private:
    void startMusic();
    void crossFade(float seconds);
    void endFade();

    bool musicOn_;
    bool effectsOn_;
    bool musicLoops_ = false;
    std::string musicPath_;
    /// What a fade returns to.
    float volume_;
    engine::Timers timers_;
};
