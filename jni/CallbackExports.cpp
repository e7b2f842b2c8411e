// The callbacks of the app's SDK classes. They come on Java's threads, so whatever touches the game is
// handed over to the render thread. The names, misspellings included, are those of the Java methods.

#include "Common/GameHooks.h"
#include "Common/bridge/JniDataExchangeHelp.h"
#include "Common/bridge/NSDataExchange.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "jni/JniBridge.h"

namespace {

// The event is captured by value, because the lambda may run after this call has returned and its
// parameter is gone.
void report(WeiboEvent event) {
    JniDataExchangeHelp::handOver([event] { hooks::onWeiboEvent(event); });
}

}  // namespace

// The JVM finds a native method by its exported name, so correcting a spelling here alone makes
// the Java call throw UnsatisfiedLinkError.
JNI_EXPORT(void, WeiboManager, loginSucess)(JNIEnv*, jobject) {
    report(WeiboEvent::loginSuccess);
}

JNI_EXPORT(void, WeiboManager, loginFail)(JNIEnv*, jobject) {
    report(WeiboEvent::loginFail);
}

JNI_EXPORT(void, WeiboManager, onLogOutSuccess)(JNIEnv*, jobject) {
    report(WeiboEvent::logOutSuccess);
}

JNI_EXPORT(void, WeiboManager, shareSucess)(JNIEnv*, jobject) {
    report(WeiboEvent::shareSuccess);
}

JNI_EXPORT(void, WeiboManager, shareFail)(JNIEnv*, jobject) {
    report(WeiboEvent::shareFail);
}

// Kept apart from shareFail, so that the hook can tell a repeated share from other failures.
JNI_EXPORT(void, WeiboManager, shareFailRepeate)(JNIEnv*, jobject) {
    report(WeiboEvent::shareRepeated);
}

JNI_EXPORT(void, WeChatSDkManager, sendSuccess)(JNIEnv*, jobject) {
    JniDataExchangeHelp::handOver([] { hooks::onWeChatShared(); });
}

// The getters answer on the calling Java thread, since a task handed over could not give Java its
// return value. The env passed in belongs to that thread too, so the string has to be made here.
JNI_EXPORT(jstring, WeiboManager, sinaAppKey)(JNIEnv* env, jobject) {
    return stoJstring(env, hooks::weiboApp(WeiboService::sina).key);
}

JNI_EXPORT(jstring, WeiboManager, sinaAppSeceret)(JNIEnv* env, jobject) {
    return stoJstring(env, hooks::weiboApp(WeiboService::sina).secret);
}

JNI_EXPORT(jstring, WeiboManager, sinaURL)(JNIEnv* env, jobject) {
    return stoJstring(env, hooks::weiboApp(WeiboService::sina).url);
}

JNI_EXPORT(jstring, WeiboManager, sinaName)(JNIEnv* env, jobject) {
    return stoJstring(env, hooks::weiboApp(WeiboService::sina).name);
}

JNI_EXPORT(jstring, WeiboManager, tcAppKey)(JNIEnv* env, jobject) {
    return stoJstring(env, hooks::weiboApp(WeiboService::tencent).key);
}

JNI_EXPORT(jstring, WeiboManager, tcAppSeceret)(JNIEnv* env, jobject) {
    return stoJstring(env, hooks::weiboApp(WeiboService::tencent).secret);
}

JNI_EXPORT(jstring, WeiboManager, tcURL)(JNIEnv* env, jobject) {
    return stoJstring(env, hooks::weiboApp(WeiboService::tencent).url);
}

JNI_EXPORT(jstring, WeiboManager, tcName)(JNIEnv* env, jobject) {
    return stoJstring(env, hooks::weiboApp(WeiboService::tencent).name);
}

JNI_EXPORT(void, CommonSdkManager, login)(JNIEnv* env, jobject, jstring path, jstring userId) {
    // Both strings are converted in the captures, thus still on Java's thread: env and the jstring
    // references are valid only there and only until this call returns. The lambda then carries
    // its own copies.
    JniDataExchangeHelp::handOver([path = jstringTostring(env, path), userId = jstringTostring(env, userId)] {
        Zan_SDKManager::getInstance()->login(path, userId);
    });
}

JNI_EXPORT(void, CommonSdkManager, toGameLogout)(JNIEnv*, jobject) {
    // The manager is looked up inside the lambda, so getInstance also runs on the render thread.
    JniDataExchangeHelp::handOver([] { Zan_SDKManager::getInstance()->logout(); });
}

// Unlike the login, this is not handed over: the name is converted, stored and logged on the
// calling thread before Java goes on.
JNI_EXPORT(void, LocationHelper, SetCityName)(JNIEnv* env, jobject, jstring name) {
    const std::string city = jstringTostring(env, name);
    logInfo("Java_com_larkvane_common_LocationHelper_SetCityName  {}", city);
    NSDataExchange::setLocationName(city);
    logInfo("1 SetLocation:{}", city);
}

JNI_EXPORT(void, ProjectZan, palyover)(JNIEnv*, jobject) {
    // The function is passed, not called, so it runs only once the handed-over task does.
    JniDataExchangeHelp::handOver(JniDataExchangeHelp::GotoCreateRole);
}

// The Java side calls these, but the game has nothing to do for them. CommonSDKManager is a class apart
// from CommonSdkManager.
JNI_EXPORT(void, WeiboManager, enterBackGround)(JNIEnv*, jobject) {}
// The empty bodies must stay, as a Java call to a native method without one throws.
JNI_EXPORT(void, WeiboManager, enterFront)(JNIEnv*, jobject) {}
JNI_EXPORT(void, CommonSDKManager, onGuestToNormal)(JNIEnv*, jobject) {}

// A store purchase that ended without a payment; a payment comes from the server instead.
JNI_EXPORT(void, CommonSDKManager, payFail)(JNIEnv*, jobject) {
    JniDataExchangeHelp::handOver([] { hooks::onStorePaymentEnded(StoreOutcome::failed); });
}
// Shares its hook with payFail; only the outcome tells a cancelled purchase from a failed one.
JNI_EXPORT(void, CommonSDKManager, payCancel)(JNIEnv*, jobject) {
    JniDataExchangeHelp::handOver([] { hooks::onStorePaymentEnded(StoreOutcome::cancelled); });
}
