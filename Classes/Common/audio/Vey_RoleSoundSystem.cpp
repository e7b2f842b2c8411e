/*
 * Loads the voice paths by number once, at construction, and plays one at a time through
 * Zan_Audio. The remembered effect id lets the next voice stop the last, and a pending timer
 * blocks new ones.
 */
#include "Common/audio/Vey_RoleSoundSystem.h"

#include "Common/Lookup.h"
#include "Common/xml/Zan_XmlFile.h"
#include "engine/scene/Node.h"

namespace {

constexpr std::string_view lockTimer = "lock";
constexpr float lockSeconds = 3;

}  // namespace

Vey_RoleSoundSystem::Vey_RoleSoundSystem() {
    const auto file = Zan_XmlFile::create("xml/role_sound.xml");
    if (!file) {
        logError("[Error]:Init RoleSound failed");
        return;
    }
    for (const Zan_XmlNode* sound : file->queryNodesByName("sounds|sound")) {
        // For a type listed twice, the first entry stays.
        voices_.try_emplace(sound->get<int>("type"), sound->queryAttributeByName("filepath"));
    }
}

bool Vey_RoleSoundSystem::playRoleSound(int number) {
    const std::string* path = valueAt(voices_, number);
    // The lock has no flag of its own: it holds for as long as its timer is scheduled.
    if (!path || timers_.isScheduled(lockTimer)) return false;
    Zan_Audio* audio = Zan_Audio::getInstance();
    audio->stopEffect(current_);
    current_ = audio->playEffect(*path);
    return true;
}

bool Vey_RoleSoundSystem::playRoleSoundByNode(const Node* node) {
    // A null node or one of another type casts to null, which answers false.
    const auto* window = dynamic_cast<const VoicedWindow*>(node);
    return window && playRoleSound(window->voiceNumber());
}

void Vey_RoleSoundSystem::lock() {
    timers_.once(lockTimer, lockSeconds, [this] { unlock(); });
}

void Vey_RoleSoundSystem::unlock() {
    timers_.cancel(lockTimer);
}
