/*
 * Turns the game's requests to the device and the app into calls on the Java side. Notifications
 * are scheduled when the app goes to the background and removed when it returns, with the payment
 * flag deciding whether the first step happens.
 */
#include "Common/bridge/OCandCppHelper.h"

#include "Common/Engine.h"
#include "Common/GameApplication.h"
#include "Common/GameHooks.h"
#include "Common/bridge/JavaCppHelper.h"
#include "Common/bridge/NSDataExchange.h"
#include "engine/core/Clock.h"

namespace {

bool isNight(int64_t time) {
    constexpr int firstHour = 23;
    constexpr int lastHour = 7;
    const int hour = engine::localTime(time).tm_hour;
    // The night wraps past midnight, hence "or". The last hour counts in full: 7:59 is night, 8:00
    // is not.
    return hour >= firstHour || hour <= lastHour;
}

}  // namespace

std::string OCandCppHelper::getVervion() {
    return callJava<std::string>(java::helper, "getVersion");
}

std::string OCandCppHelper::getProjectID() {
    return callJava<std::string>(java::helper, "getProjectID");
}

std::string OCandCppHelper::getProjectName() {
    return callJava<std::string>(java::helper, "getProductName");
}

std::string OCandCppHelper::getUniString() {
    std::string id = callJava<std::string>(java::helper, "getDevID");
    logInfo("GetUniString:{}", id);
    return id;
}

bool OCandCppHelper::isconnectWIFI() {
    return JavaCppHelper::isconnectWIFI();
}

bool OCandCppHelper::isconnect3G() {
    return JavaCppHelper::isconnect3G();
}

void OCandCppHelper::goUpdate(const std::string& address) {
    callJava(java::helper, "update", address);
}

bool OCandCppHelper::createFileWithPath(const std::string& path) {
    // Java gets the folder alone: for "a/b/c.txt" it is "a/b".
    return callJava<bool>(java::helper, "createfile", std::filesystem::path(path).parent_path().string());
}

void OCandCppHelper::setLockSceen(bool on) {
    // Sent as an int because the argument's type shapes the signature: this asks for "(I)V", a
    // bool would ask for "(Z)V".
    callJava(java::weiboManager, "lockSceen", on ? 1 : 0);
}

void OCandCppHelper::playIntroVideo() {
    callJava(java::activity, "playVideo", "video/video1.mp4");
}

bool OCandCppHelper::setLocalTips(const std::string& text, int seconds, const std::string& name) {
    if (seconds <= 0) return false;
    // The hour of firing counts, not the present one: at 22:30, a delay of 3600 seconds falls at
    // 23:30 and is refused while nights are muted.
    if (hooks::isPushNightMuted() && isNight(engine::now() + seconds)) return false;
    callJava(java::pushManager, "pushMessage", name, seconds, text);
    return true;
}

void OCandCppHelper::cancelLocalTips(const std::string& name) {
    callJava(java::pushManager, "cancelMessage", name);
}

void OCandCppHelper::removeAllMessage() {
    callJava(java::pushManager, "removeAllMessage");
}

void OCandCppHelper::EnterBackGroud() {
    // Going to the background during a payment schedules nothing.
    if (!NSDataExchange::g_bInCharge) hooks::scheduleLocalNotifications();
}

void OCandCppHelper::EnterFront() {
    // Cleared on every return, so that the next trip to the background schedules notifications
    // again.
    NSDataExchange::g_bInCharge = false;
    if (GameApplication::isGameInitOver()) removeAllMessage();
}
