// Entries for BridgeTest.java that make the game call the Java side.

#include "Common/bridge/JavaCppHelper.h"
#include "Common/bridge/NSDataExchange.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "engine/platform/Audio.h"
#include "jni/JniBridge.h"

namespace {

// Both texts go out again as one string with a bar between them, so a character changed on the way
// in shows up in what comes back.
struct EchoingLogin final : SdkLoginDelegate {
    void onLoginWithPath(const std::string& path, const std::string& sdkUserId) override {
        Zan_SDKManager::getInstance()->onRepostReive(path + "|" + sdkUserId);
    }
} echoingLogin;

/// The same, with a long text told by its length, which the Java side's small heap can take back.
struct MeasuringLogin final : SdkLoginDelegate {
    // The length is in bytes, not characters: a text of 100 bytes passes unchanged, while one of
    // 101 becomes "101 bytes".
    static std::string describe(const std::string& text) {
        return text.size() > 100 ? fmt::format("{} bytes", text.size()) : text;
    }
    void onLoginWithPath(const std::string& path, const std::string& sdkUserId) override {
        Zan_SDKManager::getInstance()->onRepostReive(describe(path) + "|" + describe(sdkUserId));
    }
} measuringLogin;

}  // namespace

// The format fixes the layout the Java side reads: eight values, a bar, two more values, then
// seven flags run together. {:d} prints a flag as 0 or 1, where {} would print true or false. A
// new value needs its placeholder at the same position.
JNI_EXPORT(jstring, Probe, askEverything)(JNIEnv* env, jclass) {
    const Zan_SDKManager& sdk = *Zan_SDKManager::getInstance();
    return stoJstring(
        env,
        fmt::format("{} {} {} {} {} {} {} {} | {} {} {:d}{:d}{:d}{:d}{:d}{:d}{:d}",
                    JavaCppHelper::isconnectWIFI(), JavaCppHelper::isconnect3G(), JavaCppHelper::getMem(),
                    JavaCppHelper::getMacAddress(), OCandCppHelper::getVervion(), sdk.getProjectID(),
                    OCandCppHelper::getUniString(), OCandCppHelper::createFileWithPath("/a/b/c.png"),
                    sdk.getSrcType(), sdk.getChannelID(), sdk.getIsSkip(), sdk.IsNotCheckUpdate(),
                    sdk.isNeedAddLogoutNode(), sdk.isNeedCreateUsercenter(), sdk.isNeedCreateFAQ(),
                    sdk.isNeedGuest(), sdk.isShowTitle()));
}

JNI_EXPORT(void, Probe, tellEverything)(JNIEnv*, jclass) {
    OCandCppHelper::setLocalTips("text", 90, "name");
    OCandCppHelper::cancelLocalTips("name");
    OCandCppHelper::removeAllMessage();
    OCandCppHelper::setLockSceen(true);

    using Sdk = Zan_SDKManager;
    // The braced list takes only member pointers of one type, so a method with a parameter, like
    // setIsShowFloatButton, has to be called on its own.
    for (const auto request :
         {&Sdk::goLogin, &Sdk::goLogin2, &Sdk::goLogout, &Sdk::goRegist, &Sdk::setNotTouch, &Sdk::openCenter,
          &Sdk::openBBS, &Sdk::openFAQ, &Sdk::enterGame, &Sdk::createRole, &Sdk::updateLevel}) {
        (Sdk::getInstance()->*request)();
    }
    Sdk::getInstance()->setIsShowFloatButton(true);
    Sdk::getInstance()->setIsShowFloatButton(false);

    engine::Audio& audio = engine::audio();
    audio.setMusicVolume(0.5f);
    // Starting and stopping are paired through the returned handle, so the stop names the effect
    // just begun.
    audio.stopEffect(audio.playEffect("", true));
    audio.stopAllEffects();
    audio.stopMusic(true);
}

JNI_EXPORT(void, Probe, echoTexts)(JNIEnv*, jclass) {
    const std::string product = OCandCppHelper::getProjectName();
    // The byte count travels beside the text, so a conversion that shortened or lengthened it can
    // be noticed.
    OCandCppHelper::goUpdate(
        fmt::format("{} {} {}", product, product.size(), NSDataExchange::getLocationName()));
    // E4 opens a character of three bytes in UTF-8 and only two are there, so the text ends inside
    // a character.
    OCandCppHelper::goUpdate("cut \xE4\xBA");
    // The delegate is registered by address, which stays valid after this call because the object
    // has static storage.
    Zan_SDKManager::getInstance()->registDelegate(&echoingLogin);
}

JNI_EXPORT(void, Probe, measureLogins)(JNIEnv*, jclass) {
    Zan_SDKManager::getInstance()->registDelegate(&measuringLogin);
}

JNI_EXPORT(jstring, Probe, cityName)(JNIEnv* env, jclass) {
    return stoJstring(env, MeasuringLogin::describe(NSDataExchange::getLocationName()));
}

JNI_EXPORT(jint, Probe, countSurvivingTexts)(JNIEnv*, jclass, jint calls) {
    constexpr JavaClass probe{"Probe"};
    // JNI keeps local references until the native method returns. Asking for the survivors within
    // the same call therefore counts texts that the bridge itself did not let go.
    for (int call = 0; call < calls; ++call) callJava<std::string>(probe, "watch", "text");
    return callJava<int>(probe, "survivors");
}

JNI_EXPORT(jboolean, Probe, failuresGiveFallbacks)(JNIEnv*, jclass) {
    // The chain stops at the first call without its fallback. The ordinary getMem() comes last
    // because a Java exception left pending by an earlier call would disturb it.
    return !callJava<bool>(JavaClass{"NoSuchClass"}, "method") &&
           callJava<int>(java::helper, "noSuchMethod") == 0 &&
           callJava<int>(JavaClass{"Probe", "noInstance"}, "hashCode") == 0 &&
           callJava<std::string>(JavaClass{"Probe"}, "throwing").empty() &&
           callJava<std::string>(JavaClass{"Probe"}, "nullText").empty() && JavaCppHelper::getMem() == 2048;
}
