/*
 * Starts music and effects through the engine's audio, subject to two switches read from the
 * settings at construction. The last requested music is remembered, so that switching music on can
 * start it. A fade changes the engine's volume each frame, while volume_ keeps the level to return
 * to; whatever starts or stops music ends a running fade first.
 */
#include "Common/audio/Zan_Audio.h"

#include "Common/description/Zan_GameInfo.h"
#include "engine/platform/Settings.h"

namespace {

constexpr std::string_view fadeTimer = "fade";

const std::string& pathOf(auto entry) {
    return Zan_GameInfo::GetConfigValue("background_music.xml", static_cast<uint16_t>(entry), "filepath");
}

}  // namespace

void playMusic(Music music) {
    const bool loop = music != Music::victory && music != Music::defeat;
    Zan_Audio::getInstance()->playBackGround(pathOf(music), loop);
}

void playSound(Sound sound) {
    Zan_Audio::getInstance()->playEffect(pathOf(sound));
}

Zan_Audio::Zan_Audio()
    : musicOn_(!engine::settings().getBool(musicOffKey)),
      effectsOn_(!engine::settings().getBool(soundOffKey)),
      volume_(engine::audio().getMusicVolume()) {}

void Zan_Audio::playBackGround(const std::string& path, bool loop, float fadeSeconds) {
    // Stored before the switch is checked, since setBackGrondOpen(true) starts whatever is
    // remembered here.
    musicPath_ = path;
    musicLoops_ = loop;
    if (!musicOn_) return;
    endFade();
    if (fadeSeconds > 0) return crossFade(fadeSeconds);
    startMusic();
}

void Zan_Audio::stopBackGround() {
    // A fade left running would start its new music after the stop.
    endFade();
    engine::audio().stopMusic();
}

Zan_Audio::EffectId Zan_Audio::playEffect(const std::string& path, bool loop) {
    return effectsOn_ && !path.empty() ? engine::audio().playEffect(path, loop) : noEffect;
}

void Zan_Audio::stopEffect(EffectId effect) {
    if (effect != noEffect) engine::audio().stopEffect(effect);
}

void Zan_Audio::setBackGrondOpen(bool on) {
    musicOn_ = on;
    endFade();
    if (on) return startMusic();
    engine::audio().stopMusic(/*unload=*/true);
}

void Zan_Audio::setBackgroundMusicVolume(float volume) {
    engine::audio().setMusicVolume(volume);
    // Read back from the engine, so volume_ holds the level it really took.
    volume_ = engine::audio().getMusicVolume();
}

void Zan_Audio::startMusic() {
    if (!musicPath_.empty()) engine::audio().playMusic(musicPath_, musicLoops_);
}

// A timer rather than an action, which would end with the scene and leave the music quiet.
void Zan_Audio::crossFade(float seconds) {
    // The phase runs from -1 (the old music at full volume) through 0 (silence) to 1 (the new one).
    timers_.everyFrame(fadeTimer, [this, seconds, phase = -1.f](float elapsed) mutable {
        // With seconds = 2 and a frame of 0.5, the phase goes from -1 to -0.75 and the volume to
        // three quarters. Both halves together take 4 seconds.
        const float before = std::exchange(phase, phase + elapsed / seconds);
        engine::audio().setMusicVolume(volume_ * std::min(std::abs(phase), 1.f));
        // True in just the one frame that reaches or crosses zero, so the new music starts once,
        // even if a long frame skips past silence.
        if (before < 0 && phase >= 0) startMusic();
        if (phase >= 1) endFade();
    });
}

void Zan_Audio::endFade() {
    if (!timers_.isScheduled(fadeTimer)) return;
    engine::audio().setMusicVolume(volume_);
    timers_.cancel(fadeTimer);
}
