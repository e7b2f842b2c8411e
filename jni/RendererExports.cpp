// Loading, and the entries of the Java renderer. The app calls all but JNI_OnLoad on its render thread.

#ifdef __ANDROID__
#include <android/log.h>
#endif
#include <sys/eventfd.h>
#include <unistd.h>

#include "Common/GameApplication.h"
#include "engine/controls/Keyboard.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NextFrame.h"
#include "jni/JavaAudio.h"
#include "jni/JniBridge.h"

using engine::director;

namespace {

using Clock = std::chrono::steady_clock;

constexpr JavaClass javaRenderer{"GameRenderer"};

std::optional<GameApplication> application;
Clock::time_point lastFrame;
/// Without the app package the game would have nothing to show, and without a folder of its own it would
/// write wherever the process happens to stand.
bool hasFolders = false;

void showKeyboard(const engine::KeyboardRequest& request) {
    callJava(javaRenderer, "showKeyboard", request.open, static_cast<int>(request.mode), request.password);
}

/// Logs the reason and raises it in Java, as an IllegalStateException; the caller returns at once.
void refuseToStart(JNIEnv* env, const std::string& reason) {
    logError("the game cannot start: {}", reason);
    if (const jclass type = env->FindClass("java/lang/IllegalStateException")) {
        env->ThrowNew(type, ("the game cannot start: " + reason).c_str());
    }
}

/// Readable from a wake of the game until its next frame: the app watches it on its render thread.
int wakeDescriptor() {
    static const int descriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    return descriptor;
}

bool isWritableFolder(const std::string& folder) {
    return !folder.empty() && engine::files().setWritableFolder(folder) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
#ifdef __ANDROID__
    engine::setLogSink([](engine::LogLevel level, std::string_view line) {
        const int priority = level == engine::LogLevel::error     ? ANDROID_LOG_ERROR
                             : level == engine::LogLevel::warning ? ANDROID_LOG_WARN
                                                                  : ANDROID_LOG_DEBUG;
        __android_log_print(priority, "larkvane", "%.*s", static_cast<int>(line.size()), line.data());
    });
#endif
    setJavaBridge(std::make_shared<JniBridge>(vm));
    return JNI_VERSION_1_4;
}

/// Before nativeInit: the unpacked app package, and the folder that the game may write in. Without a
/// package, or a folder that it can write in, it throws, and the game does not start.
JNI_EXPORT(void, GameRenderer, nativeSetFolders)(JNIEnv* env, jclass, jstring package, jstring writable) {
    engine::Files& files = engine::files();
    const std::string packageFolder = jstringTostring(env, package);
    files.setPackage(engine::folderPackage(packageFolder));
    const std::string folder = jstringTostring(env, writable);
    hasFolders = !packageFolder.empty() && isWritableFolder(folder);
    if (!hasFolders) {
        files.setWritableFolder({});
        engine::settings().open({});
        if (packageFolder.empty()) return refuseToStart(env, "no app package was given");
        return refuseToStart(env, folder.empty() ? "no writable folder was given"
                                                 : "cannot write in the folder \"" + folder + "\"");
    }
    engine::settings().open(std::filesystem::path(files.getWritableFolder()) / engine::Settings::fileName);
}

/// Every time the GL surface is made.
JNI_EXPORT(void, GameRenderer, nativeInit)(JNIEnv* env, jclass, jint width, jint height) {
    if (!hasFolders) return refuseToStart(env, "nativeSetFolders has not given the app package and a folder");
    engine::settings().setString(javaPackageKey, "com/larkvane/common/");
    // With a new back end, the drawing program and every texture are made again.
    engine::renderer().setBackend(engine::makeGlBackend());
    lastFrame = Clock::now();
    if (application) return;

    engine::setAudio(std::make_unique<JavaAudio>());
    engine::keyboard().setHook(showKeyboard);
    engine::setWakeHook([] { eventfd_write(wakeDescriptor(), 1); });
    director().setSurfaceSize({static_cast<float>(width), static_cast<float>(height)});
    director().setDrawsOnlyChanges(true);
    application.emplace().applicationDidFinishLaunching();
}

/// True when the frame drew something new, which the app then shows; false when the surface still shows it.
JNI_EXPORT(jboolean, GameRenderer, nativeRender)(JNIEnv*, jclass) {
    if (!application) return JNI_FALSE;
    // A wake that comes from here on brings the next frame.
    eventfd_t wakes = 0;
    eventfd_read(wakeDescriptor(), &wakes);
    const Clock::time_point before = std::exchange(lastFrame, Clock::now());
    director().runFrame(std::chrono::duration<float>(lastFrame - before).count());
    return director().drewNewFrame() ? JNI_TRUE : JNI_FALSE;
}

/// After nativeRender: the seconds from that frame's start to the next frame; 0 when it is due at once, and
/// infinity when only a touch, a text or the wake descriptor can bring one.
JNI_EXPORT(jfloat, GameRenderer, nativeNextFrameDue)(JNIEnv*, jclass) {
    return application ? engine::secondsToNextFrame() : 0;
}

/// An event descriptor that becomes readable when another thread brings the game something to do.
JNI_EXPORT(jint, GameRenderer, nativeWakeDescriptor)(JNIEnv*, jclass) {
    return wakeDescriptor();
}

/// The phase is 0 (began), 1 (moved), 2 (ended) or 3 (cancelled); the point is in pixels from the top left.
JNI_EXPORT(void, GameRenderer, nativeTouch)(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    if (application) director().handleTouch(static_cast<engine::TouchPhase>(phase), finger, {x, y});
}

JNI_EXPORT(void, GameRenderer, nativeInsertText)(JNIEnv* env, jclass, jstring text) {
    engine::keyboard().insertText(jstringTostring(env, text));
}

JNI_EXPORT(void, GameRenderer, nativeDeleteBackward)(JNIEnv*, jclass) {
    engine::keyboard().deleteBackward();
}

JNI_EXPORT(void, GameRenderer, nativeKeyboardClosed)(JNIEnv*, jclass) {
    engine::keyboard().close();
}

JNI_EXPORT(void, GameRenderer, nativeOnPause)(JNIEnv*, jclass) {
    if (application) application->applicationDidEnterBackground();
}

JNI_EXPORT(void, GameRenderer, nativeOnResume)(JNIEnv*, jclass) {
    lastFrame = Clock::now();
    if (application) application->applicationWillEnterForeground();
}
