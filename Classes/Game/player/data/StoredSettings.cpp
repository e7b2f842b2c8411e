/*
 * Keeps the device's stored settings tied to one role and applies them at the start of play.
 * checkIsNewUser compares the stored id with the current one, restores the defaults if they
 * differ, and then hands the sound, music and lock switches to the platform. The reset has to come
 * first, or the previous role's switches would be applied.
 */
#include "Game/player/data/StoredSettings.h"

#include "Common/audio/Zan_Audio.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Common/text/Format.h"
#include "engine/platform/Settings.h"

namespace {

constexpr int normalSpeed = 1;
constexpr float battleListStart = 10;
constexpr float listStart = 20;

/// Stored keys and values spell the id as a signed number.
std::string withRoleId(std::string_view pattern, uint32_t roleId) {
    // An id above 2147483647 comes out negative: 4294967295 is spelled -1. Writing and reading
    // must both go through here, or the keys would not match.
    return format(pattern, static_cast<int32_t>(roleId));
}

void resetFor(uint32_t roleId) {
    using namespace SettingKey;
    engine::Settings& store = engine::settings();
    // These keys say "off", so false turns the feature on.
    for (const auto key : {Zan_Audio::musicOffKey, Zan_Audio::soundOffKey, bigHornOff})
        store.setBool(key, false);
    for (const auto key : {adventure, lockScreen, smallHornOff}) store.setBool(key, true);
    for (const auto key : {battlePosition, battlePosition2}) store.setFloat(key, battleListStart);
    for (const auto key : {gerListPosition, itemListPosition, friendListPosition, breakListPosition}) {
        store.setFloat(key, listStart);
    }
    // The key is the role's own, yet it is reset too: after playing A, then B, then A again, A is
    // back at normal speed.
    store.setInt(battleSpeed(roleId), normalSpeed);
    store.setBool(changeNumber(roleId), false);
    // Marks the settings as this role's. Written last, so that a reset cut short before it is
    // repeated at the next check.
    store.setString(userName, withRoleId("%d", roleId));
}

}  // namespace

std::string SettingKey::battleSpeed(uint32_t roleId) {
    return withRoleId("speedup%d", roleId);
}

std::string SettingKey::changeNumber(uint32_t roleId) {
    return withRoleId("changenumber%d", roleId);
}

void checkIsNewUser(uint32_t roleId) {
    engine::Settings& store = engine::settings();
    if (store.getString(SettingKey::userName) != withRoleId("%d", roleId)) resetFor(roleId);
    const std::string speedKey = SettingKey::battleSpeed(roleId);
    // A speed of 0 counts as not set, even for a role that needed no reset.
    if (store.getInt(speedKey) == 0) store.setInt(speedKey, normalSpeed);

    // The stored switch says "off" and the setter takes "open", hence the negation; the lock
    // switch below is passed on as it is.
    Zan_Audio::getInstance()->setBackGrondOpen(!store.getBool(Zan_Audio::musicOffKey));
    Zan_Audio::getInstance()->setEffectsoundOpen(!store.getBool(Zan_Audio::soundOffKey));
    OCandCppHelper::setLockSceen(store.getBool(SettingKey::lockScreen));
    OCandCppHelper::removeAllMessage();
}
