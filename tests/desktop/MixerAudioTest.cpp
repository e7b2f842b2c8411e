/*
 * Plays files through SDL_mixer on SDL's dummy driver and asks the mixer itself what is sounding,
 * then checks that opening without a usable driver gives back null.
 */
#include "desktop/MixerAudio.h"

#include <SDL_mixer.h>

#include "tests/support/engine/EngineTest.h"

namespace desktop {
namespace {

using MixerAudioTest = engine::EngineTest;

TEST_F(MixerAudioTest, PlaysAndStopsWhatItIsTold) {
    using namespace std::string_literals;
    // 256 samples of 8-bit mono.
    const std::string header =
        "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\1\0\0"s;
    // Unsigned 8-bit sound rests at 0x80, so these 256 samples are silence. The bytes are WAV
    // although the name says mp3.
    writeFile("tone.mp3", header + std::string(256, '\x80'));
    writeFile("noise.mp3", "not a sound");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = openMixerAudio();
    ASSERT_TRUE(audio);

    const auto first = audio->playEffect("tone.mp3", true);
    audio->playEffect("tone.mp3", true);
    audio->stopEffect(first);
    // The same file plays twice, on channels 0 and 1, so stopping by the first handle must leave
    // channel 1 alone.
    EXPECT_FALSE(Mix_Playing(0));
    EXPECT_TRUE(Mix_Playing(1));

    audio->playMusic("tone.mp3", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio->stopMusic(true);
    EXPECT_FALSE(Mix_PlayingMusic());

    expectError("cannot play noise.mp3");
    expectError("cannot play missing.mp3");
    audio->playMusic("noise.mp3", false);
    audio->playEffect("missing.mp3", false);
}

TEST_F(MixerAudioTest, HavingNoSoundDeviceIsNoError) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(openMixerAudio());
}

}  // namespace
}  // namespace desktop
