// Sound through the Java class AudioPlayer, which is given full paths.
#pragma once

#include "Common/bridge/JavaBridge.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"

// Each override becomes one call of a Java method with the same name, apart from the volume, which
// Java takes as a percentage.
class JavaAudio : public engine::Audio {
public:
    void playMusic(const std::string& file, bool loop) override {
        callJava(player, "playMusic", engine::files().fullPath(file), loop);
    }
    void stopMusic(bool unload) override { callJava(player, "stopMusic", unload); }
    void setMusicVolume(float volume) override {
        // Stored in the base first, because the next line reads it back with getMusicVolume. The
        // cast drops the fraction: 0.5 is sent as 50, and 0.559 as 55.
        Audio::setMusicVolume(volume);
        callJava(player, "setMusicPercent", static_cast<int>(getMusicVolume() * 100));
    }

    EffectId playEffect(const std::string& file, bool loop) override {
        return callJava<int>(player, "playEffect", engine::files().fullPath(file), loop);
    }
    // Takes the number that playEffect got from Java, turned back into an int for the call.
    void stopEffect(EffectId effect) override { callJava(player, "stopEffect", static_cast<int>(effect)); }
    void stopAllEffects() override { callJava(player, "stopAllEffects"); }

    void pause() override { callJava(player, "pause"); }
    void resume() override { callJava(player, "resume"); }

private:
    static constexpr JavaClass player{"AudioPlayer"};
};
