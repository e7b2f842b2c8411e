/*
 * Plays one piece of music and up to sixteen effects at once through SDL_mixer, reading the sounds
 * through the engine's files. The device is opened before the object is made and closed when the
 * object goes. Music is streamed from bytes kept beside it, while effects are decoded once and
 * kept by file name. Channel numbers stay inside: callers hold the effect ids of the base class,
 * and a table leads from channel to id.
 */
#include "desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 16;
constexpr int anyChannel = -1;
constexpr int allChannels = -1;

// SDL_mixer's loop count: -1 goes on for ever, 0 plays once through.
int repeats(bool loop) {
    return loop ? -1 : 0;
}

// Copies nothing, so the bytes must outlive whatever reads the stream.
SDL_RWops* stream(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void reportUnplayable(const std::string& file, bool found) {
    engine::logError("cannot play {}: {}", file, found ? Mix_GetError() : "there is no such file");
}

class MixerAudio : public engine::Audio {
public:
    ~MixerAudio() override {
        // Music and effects must be freed while the mixer is still open. Left to the members' own
        // destructors, that would come after this body, and so after the close.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& file, bool loop) override {
        // The old music still reads from the old bytes, so it goes before they are replaced.
        music_.reset();
        musicBytes_ = engine::files().read(file);
        if (musicBytes_) music_.reset(Mix_LoadMUS_RW(stream(*musicBytes_), /*freesrc=*/1));
        if (!music_) return reportUnplayable(file, musicBytes_.has_value());
        Mix_PlayMusic(music_.get(), repeats(loop));
    }

    void stopMusic(bool unload) override {
        Mix_HaltMusic();
        if (!unload) return;
        music_.reset();
        musicBytes_.reset();
    }

    void setMusicVolume(float volume) override {
        Audio::setMusicVolume(volume);
        // Takes the volume back from the base class and scales it to the mixer's whole steps: 0.5
        // of 128 gives 64.
        Mix_VolumeMusic(static_cast<int>(getMusicVolume() * MIX_MAX_VOLUME));
    }

    EffectId playEffect(const std::string& file, bool loop) override {
        const EffectId id = Audio::playEffect(file, loop);
        Mix_Chunk* effect = loadEffect(file);
        // Gives -1 when all sixteen channels are busy. The caller gets an id even then, and
        // stopping it finds no channel.
        const int channel = effect ? Mix_PlayChannel(anyChannel, effect, repeats(loop)) : -1;
        if (channel >= 0) playing_[channel] = id;
        return id;
    }

    void stopEffect(EffectId id) override {
        // An entry stays after its effect has ended, until another effect takes the channel;
        // halting a silent channel does nothing.
        for (int channel = 0; channel < channelCount; ++channel) {
            if (playing_[channel] == id) Mix_HaltChannel(channel);
        }
    }

    void stopAllEffects() override { Mix_HaltChannel(allChannels); }

    void pause() override {
        Mix_PauseMusic();
        Mix_Pause(allChannels);
    }

    void resume() override {
        Mix_ResumeMusic();
        Mix_Resume(allChannels);
    }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* loadEffect(const std::string& file) {
        // A file that fails to load stays in the map as null, so it is reported once and not read
        // again.
        const auto [entry, added] = effects_.try_emplace(file, nullptr, Mix_FreeChunk);
        if (added) {
            const auto bytes = engine::files().read(file);
            // The effect is decoded in full here, so the bytes may go at the end of the block.
            if (bytes) entry->second.reset(Mix_LoadWAV_RW(stream(*bytes), /*freesrc=*/1));
            if (!entry->second) reportUnplayable(file, bytes.has_value());
        }
        return entry->second.get();
    }

    /// The music streams from these while it plays.
    std::optional<std::string> musicBytes_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, Effect> effects_;
    std::array<EffectId, channelCount> playing_{};
};

/// The sound libraries write a screenful about each device they fail to find, where one line says it all.
bool openQuietly() {
    // Empties what was written earlier to the real stderr, before the descriptor is turned away.
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0;
    if (kept >= 0) dup2(kept, STDERR_FILENO);
    for (const int fd : {kept, nowhere}) {
        if (fd >= 0) close(fd);
    }
    return opened;
}

}  // namespace

std::unique_ptr<engine::Audio> openMixerAudio() {
    if (!openQuietly()) {
        std::fprintf(stderr, "No sound: %s. The game goes on without it.\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    return std::make_unique<MixerAudio>();
}

}  // namespace desktop
