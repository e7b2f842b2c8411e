/*
 * Carries a call from the game to a Java method and brings its result back as a C++ value.
 * JniBridge::call gets the thread's JNIEnv and hands over to tryCall, which finds the method,
 * converts the arguments and invokes it inside one LocalFrame. An empty optional is how these
 * steps report failure; a Java exception stays pending until call logs and clears it, then returns
 * the fallback. Texts cross as UTF-8 byte arrays, in both directions.
 */
#include "jni/JniBridge.h"

#include "Common/Engine.h"
#include "engine/platform/Settings.h"

namespace {

/// Ends the local references made while it exists. One frame of the game is one native call, and could
/// otherwise gather any number of them.
class LocalFrame {
public:
    // When the push fails, open_ stays false, so no frame that belongs to a caller is popped by
    // mistake.
    explicit LocalFrame(JNIEnv* env) : env_(env), open_(env->PushLocalFrame(capacity) == JNI_OK) {}
    // A copy would pop the same frame a second time.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { close(nullptr); }

    explicit operator bool() const { return open_; }
    /// Lets one reference survive.
    jobject close(jobject result) {
        // Only the first close pops; the destructor then finds open_ false. The reference passed
        // in dies with the frame, so callers must use the returned one, which belongs to the frame
        // outside.
        return std::exchange(open_, false) ? env_->PopLocalFrame(result) : nullptr;
    }

private:
    static constexpr int capacity = 32;

    JNIEnv* env_;
    bool open_;
};

/// A method with what it is called on: an object, or else its class.
struct Method {
    // Local references of the frame in tryCall, so a Method must not outlive that frame.
    jclass type = nullptr;
    jobject object = nullptr;
    jmethodID id = nullptr;
};

std::optional<Method> findMethod(JNIEnv* env, const JavaCall& call) {
    // The setting must end in a slash: "com/larkvane/common/" and "AudioPlayer" give
    // "com/larkvane/common/AudioPlayer", the form that FindClass takes.
    const std::string className = engine::settings().getString(javaPackageKey).append(call.target.name);
    Method method{env->FindClass(className.c_str())};
    if (!method.type) return std::nullopt;

    if (call.target.instanceGetter.empty()) {
        method.id = env->GetStaticMethodID(method.type, call.method.c_str(), call.signature().c_str());
    } else {
        // JNI matches the return type too, so the getter must be static, take nothing and be
        // declared to return exactly this class.
        const jmethodID getter = env->GetStaticMethodID(
            method.type, std::string(call.target.instanceGetter).c_str(), ("()L" + className + ";").c_str());
        if (!getter) return std::nullopt;
        method.object = env->CallStaticObjectMethod(method.type, getter);
        // A getter that returns null fails the call without an exception pending.
        if (env->ExceptionCheck() || !method.object) return std::nullopt;
        method.id = env->GetMethodID(method.type, call.method.c_str(), call.signature().c_str());
    }
    return method.id ? std::optional(method) : std::nullopt;
}

jvalue toJava(JNIEnv* env, const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return {.l = stoJstring(env, *text)};
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    return {.i = std::get<int32_t>(value)};
}

// The type held by the fallback selects the JNI call, and so must agree with what the Java method
// returns. Types other than bool, int32_t and string are called as void.
JavaValue invoke(JNIEnv* env, const Method& method, const jvalue* arguments, const JavaValue& fallback) {
    const auto either = [&](auto onObject, auto onClass) {
        return method.object ? (env->*onObject)(method.object, method.id, arguments)
                             : (env->*onClass)(method.type, method.id, arguments);
    };
    if (std::holds_alternative<bool>(fallback)) {
        return either(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != JNI_FALSE;
    }
    if (std::holds_alternative<int32_t>(fallback)) {
        return either(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
    }
    if (std::holds_alternative<std::string>(fallback)) {
        const jobject text = either(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
        // Text must not be converted while an exception is pending; tryCall sees the exception and
        // drops this value. A null text without an exception becomes an empty string, not the
        // fallback.
        return env->ExceptionCheck() ? fallback : jstringTostring(env, static_cast<jstring>(text));
    }
    either(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
    return fallback;
}

std::optional<JavaValue> tryCall(JNIEnv* env, const JavaCall& call) {
    // Declared first so that it closes last, after the class, object and argument references are
    // no longer needed. The result holds no Java reference and survives it.
    const LocalFrame frame(env);
    const auto method = frame ? findMethod(env, call) : std::nullopt;
    if (!method) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(toJava(env, argument));
        // A text that could not be made leaves an exception pending, and the method must not be
        // called with one.
        if (env->ExceptionCheck()) return std::nullopt;
    }
    JavaValue result = invoke(env, *method, arguments.data(), call.fallback);
    // Also catches an exception raised while invoke converted a returned text.
    if (env->ExceptionCheck()) return std::nullopt;
    return result;
}

}  // namespace

JavaValue JniBridge::call(const JavaCall& call) {
    // Asked each time, because the app makes a new render thread with each surface.
    JNIEnv* env = nullptr;
    // Fails on a thread that is not attached to the Java VM; the call is then not made and gives
    // the fallback.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) {
        if (auto result = tryCall(env, call)) return std::move(*result);
        // Logs the exception and clears it.
        env->ExceptionDescribe();
    }
    logError("Java call failed: {}.{}{}", call.target.name, call.method, call.signature());
    return call.fallback;
}

std::string jstringTostring(JNIEnv* env, jstring text) {
    const LocalFrame frame(env);
    const jstring encoding = frame && text ? env->NewStringUTF("utf-8") : nullptr;
    if (!encoding) return {};
    const jmethodID getBytes =
        env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, encoding));
    if (env->ExceptionCheck()) return {};

    // Sized by the encoded bytes, not by Java's characters: one emoji outside the basic plane has
    // length 2 in Java but takes 4 bytes here.
    std::string result(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                            reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jstring stoJstring(JNIEnv* env, std::string_view text) {
    LocalFrame frame(env);
    const auto size = static_cast<jsize>(text.size());
    const jstring encoding = frame ? env->NewStringUTF("utf-8") : nullptr;
    const jbyteArray bytes = encoding ? env->NewByteArray(size) : nullptr;
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));

    const jclass type = env->GetObjectClass(encoding);
    const jmethodID fromBytes = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    // The new string belongs to this frame, so close must carry it out to the caller's.
    return static_cast<jstring>(frame.close(env->NewObject(type, fromBytes, bytes, encoding)));
}
