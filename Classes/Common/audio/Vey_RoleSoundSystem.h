// The trainer's voice lines, one at a time, by their number in "xml/role_sound.xml".
#pragma once

#include <map>

#include "Common/Engine.h"
#include "Common/audio/Zan_Audio.h"

/// A further base of a window that the trainer comments on when the main scene opens it:
/// `class Vey_LayerFriend : public CCFunctionWnd, public Voiced<Voice::friends>`.
class VoicedWindow {
public:
    virtual int voiceNumber() const = 0;

protected:
    ~VoicedWindow() = default;
};

template <int number>
class Voiced : public VoicedWindow {
public:
    int voiceNumber() const final { return number; }

protected:
    ~Voiced() = default;
};

namespace Voice {
enum : int {
    shop = 0,
    nanMan = 1,
    huLao = 2,
    huaRong = 3,
    tasks = 4,
    championship = 5,
    raceSignUp = 6,
    homeland = 7,
    summon = 8,
    emperor = 9,
    gerCommand = 10,
    campaign = 11,
    friends = 12,
    dailyReward = 13,
    vipGifts = 14,
    recharge = 15,
    compose = 16,
    equipRankUp = 17,
    gerRankUp = 18,
    gerSecondForm = 19,
    gerThirdForm = 20,
};
}  // namespace Voice

class Vey_RoleSoundSystem : public Singleton<Vey_RoleSoundSystem> {
public:
    Vey_RoleSoundSystem();

    /// Stops the voice that plays. False when the number has no voice or voices are locked.
    bool playRoleSound(int number);
    /// False also for a node that is no VoicedWindow.
    bool playRoleSoundByNode(const Node* node);

    /// No voice starts for the next three seconds.
    void lock();
    void unlock();

    static bool isTutorialSound(int number) { return number > 10000 && number < 20000; }

private:
    std::map<int, std::string> voices_;
    Zan_Audio::EffectId current_ = Zan_Audio::noEffect;
    engine::Timers timers_;
};

inline bool playVoice(int number) {
    return Vey_RoleSoundSystem::getInstance()->playRoleSound(number);
}
