// The audio player. This base is the silent one; a host installs one that makes sound.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Files are named as for files().read().
class Audio {
public:
    using EffectId = uint32_t;

    virtual ~Audio() = default;

    /// Replaces the music that plays.
    virtual void playMusic(const std::string& /*file*/, bool /*loop*/) {}
    virtual void stopMusic(bool /*unload*/ = false) {}
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) { musicVolume_ = std::clamp(volume, 0.f, 1.f); }
    float getMusicVolume() const { return musicVolume_; }

    /// Every effect gets a new id, counted from 1.
    virtual EffectId playEffect(const std::string& /*file*/, bool /*loop*/) { return ++lastEffect_; }
    /// An effect that has ended, or never was, is ignored.
    virtual void stopEffect(EffectId) {}
    virtual void stopAllEffects() {}

    /// Music and effects alike, while the app is in the background.
    virtual void pause() {}
    virtual void resume() {}

private:
    float musicVolume_ = 1;
    EffectId lastEffect_ = 0;
};

Audio& audio();
/// Null brings silence back.
void setAudio(std::unique_ptr<Audio> player);

}  // namespace engine
