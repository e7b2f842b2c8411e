/*
 * Finds registered windows by name and passes messages on to them, counting removals so that a
 * delivery notices when the map has lost an entry under it.
 */
#include "Game/player/data/Zan_DataManager.h"

#include "Common/Lookup.h"

void Zan_DataManager::UnRegisterUi(std::string_view name) {
    const auto found = windows_.find(name);
    if (found == windows_.end()) return;
    windows_.erase(found);
    ++removals_;
}

LocalMessageReceiver* Zan_DataManager::getUi(std::string_view name) const {
    const Registration* registration = valueAt(windows_, name);
    return registration ? registration->get() : nullptr;
}

void Zan_DataManager::callUi(int message, engine::Object* argument) {
    const unsigned removalsBefore = removals_;
    for (const auto& [name, registration] : windows_) {
        if (auto* window = registration.get()) window->onMessage(message, argument);
        // The erased entry may be the one the loop stands on, so it must stop before advancing.
        if (removals_ != removalsBefore) return;
    }
}
