/*
 * Stores tips by name and passes them to the platform when loadTips() is called, with the delay
 * still left at that moment. Storing a tip schedules nothing by itself, and tips stay stored after
 * being passed on, so that removeTips() can cancel them by name.
 */
#include "Game/player/data/Zan_NotificationManager.h"

#include "Common/Lookup.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Game/player/data/StoredSettings.h"
#include "engine/core/Clock.h"
#include "engine/platform/Settings.h"

bool Zan_NotificationManager::setLocalTips(std::string text, int seconds, std::string name, int type) {
    if (findBy(tips_, &Zan_NotificationData::messageName, name)) return false;
    tips_.push_back({std::move(text), std::move(name), seconds, engine::now(), type});
    return true;
}

void Zan_NotificationManager::removeTipsByName(std::string_view name) {
    std::erase_if(tips_, [&](const Zan_NotificationData& tip) { return tip.messageName == name; });
}

void Zan_NotificationManager::loadTips() {
    // A tip of 60 seconds recorded at 1000 has 15 left at 1045.
    const auto remaining = [now = engine::now()](const Zan_NotificationData& tip) {
        return static_cast<int>(tip.recordTime + tip.time - now);
    };
    // Expired tips go before the setting is looked at, so they are forgotten even when the player
    // wants no news.
    std::erase_if(tips_, [&](const Zan_NotificationData& tip) { return remaining(tip) <= 0; });
    if (!engine::settings().getBool(SettingKey::adventure)) return;
    for (const Zan_NotificationData& tip : tips_) {
        if (tip.type == 0) OCandCppHelper::setLocalTips(tip.message, remaining(tip), tip.messageName);
    }
}

void Zan_NotificationManager::removeTips() {
    // The list is emptied before the first cancellation, and the loop runs over the old contents.
    for (const Zan_NotificationData& tip : std::exchange(tips_, {}))
        OCandCppHelper::cancelLocalTips(tip.messageName);
}
