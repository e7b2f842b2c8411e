/*
 * Checks music, effects, control clicks and role voices by the order in which they reach the
 * engine's audio. A recorder stands in for the audio output and turns each request into a line of
 * text, which heard() hands over and clears. Calls go through the game's own audio classes, and
 * fades and locks advance with runSeconds().
 */
#include "Common/GameApplication.h"
#include "Common/audio/Vey_RoleSoundSystem.h"
#include "engine/controls/Button.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Volume is not overridden, so the fade test reads it from the base class. Effects are passed on
// to the base class for their ids, which later appear in the stop events.
struct Recorder : engine::Audio {
    explicit Recorder(std::vector<std::string>& events) : events(events) {}

    void playMusic(const std::string& file, bool loop) override {
        events.push_back(file + (loop ? " looped" : ""));
    }
    void stopMusic(bool unload) override { events.push_back(unload ? "unload" : "stop"); }
    EffectId playEffect(const std::string& file, bool loop) override {
        events.push_back(file);
        return Audio::playEffect(file, loop);
    }
    void stopEffect(EffectId effect) override { events.push_back(fmt::format("stop {}", effect)); }

    std::vector<std::string>& events;
};

class AudioTest : public GameTest {
protected:
    AudioTest() { engine::setAudio(std::make_unique<Recorder>(events_)); }
    // The recorder refers to events_. A destructor's body runs before the members are destroyed,
    // so the recorder is gone while the list still exists.
    ~AudioTest() override { engine::setAudio(nullptr); }

    /// Since the last look.
    std::vector<std::string> heard() { return std::exchange(events_, {}); }

private:
    std::vector<std::string> events_;
};

TEST_F(AudioTest, SwitchedOffMusicIsRememberedAndEffectsAreNot) {
    engine::settings().setBool("musicOff", true);
    engine::settings().setBool("soundOff", true);
    Zan_Audio* audio = Zan_Audio::getInstance();
    playMusic(Music::main);
    EXPECT_EQ(audio->playEffect("a.wav"), 0xFEEDBABu);
    EXPECT_THAT(heard(), IsEmpty());

    // Opening the music starts the track requested while it was off. The effect "a.wav" is dropped
    // for good, and an empty file name below makes no request either.
    audio->setBackGrondOpen(true);
    audio->setEffectsoundOpen(true);
    playSound(Sound::reward);
    audio->playEffect("");
    playMusic(Music::victory);
    audio->setBackGrondOpen(false);
    EXPECT_THAT(heard(),
                ElementsAre("music/main.wav looped", "sound/reward.wav", "music/victory.wav", "unload"));
}

TEST_F(AudioTest, AFadeChangesTheMusicInSilenceAndRestoresTheVolume) {
    Zan_Audio* audio = Zan_Audio::getInstance();
    audio->setBackgroundMusicVolume(0.8f);
    audio->playBackGround("next.wav", false, 1);
    runSeconds(0.5f);
    // One second of fading takes 0.8 down to silence, so half a second leaves about 0.4. The
    // tolerance allows for whole frames.
    EXPECT_NEAR(engine::audio().getMusicVolume(), 0.4f, 0.03f);
    EXPECT_THAT(heard(), IsEmpty());
    // This brings the total to 2.1 seconds, enough for a second down and a second up.
    runSeconds(1.6f);
    EXPECT_THAT(heard(), ElementsAre("next.wav"));
    EXPECT_EQ(engine::audio().getMusicVolume(), 0.8f);

    audio->playBackGround("never.wav", false, 1);
    runSeconds(0.5f);
    // Stopping in mid-fade must also cancel the waiting track and restore the volume. The two
    // seconds that follow would reveal a late "never.wav".
    audio->stopBackGround();
    runSeconds(2);
    EXPECT_THAT(heard(), ElementsAre("stop"));
    EXPECT_EQ(engine::audio().getMusicVolume(), 0.8f);
}

TEST_F(AudioTest, AControlClicksWithItsOwnSoundOrTheUsualOne) {
    GameApplication::configure();
    const auto button = make<Button>();
    button->setOnTap([](Node*) {});
    button->activate();
    button->setSound("own.wav");
    button->activate();
    // A control's own sound replaces the usual click and is not added to it.
    EXPECT_THAT(heard(), ElementsAre("sound/click.wav", "own.wav"));
}

TEST_F(AudioTest, OneVoiceAtATimeAndNoneWhileLocked) {
    struct FriendsWindow : Node, Voiced<Voice::friends> {};
    writeTable("xml/role_sound.xml",
               R"(<sounds><sound type="1" filepath="one"/><sound type="1" filepath="again"/>
                                                <sound type="12" filepath="friends"/></sounds>)");
    auto* voices = Vey_RoleSoundSystem::getInstance();
    EXPECT_TRUE(playVoice(1));
    // No row has type 2, so nothing plays. Of the two rows with type 1, the first one is used.
    EXPECT_FALSE(playVoice(2));
    EXPECT_FALSE(voices->playRoleSoundByNode(make<Node>().get()));
    EXPECT_TRUE(voices->playRoleSoundByNode(make<FriendsWindow>().get()));
    EXPECT_THAT(heard(), ElementsAre("one", "stop 1", "friends"));

    voices->lock();
    // The lock ends between 2.9 and 3.1 seconds, and the refused attempt in between must not
    // prolong it.
    runSeconds(2.9f);
    EXPECT_FALSE(playVoice(1));
    runSeconds(0.2f);
    EXPECT_TRUE(playVoice(1));
}

}  // namespace
