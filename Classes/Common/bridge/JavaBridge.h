// The one way into the app's Java part. jni/ implements it over JNI, desktop/ without any Java.
//
//     const bool skip = callJava<bool>(java::sdkManager, "isSkipCheck");
//     callJava(java::helper, "update", address);
//
// A method's signature follows from the C++ types. Render thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The settings key of the Java package path, which starts every class name.
inline constexpr std::string_view javaPackageKey = "PACKEAGE";

struct JavaClass {
    std::string_view name;
    /// The static method that gives the object to call; empty when the class's methods are static.
    std::string_view instanceGetter;
};

namespace java {
inline constexpr JavaClass helper{"JavaToCppHelper"};
inline constexpr JavaClass activity{"ProjectZan"};
inline constexpr JavaClass pushManager{"PushMessageManager", "instance"};
inline constexpr JavaClass weiboManager{"WeiboManager", "instance"};
inline constexpr JavaClass weChatManager{"WeChatSDkManager", "getInstance"};
inline constexpr JavaClass sdkManager{"CommonSdkManager", "getInsance"};
}  // namespace java

/// void, boolean, int or String (as UTF-8).
using JavaValue = std::variant<std::monostate, bool, int32_t, std::string>;

struct JavaCall {
    JavaClass target;
    std::string method;
    std::vector<JavaValue> arguments;
    /// Nothing, false, 0 or the empty text: the result's type, and the answer when the call fails.
    JavaValue fallback;

    /// As JNI writes it: "(ILjava/lang/String;)V".
    std::string signature() const;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// The result has the type of the call's fallback.
    virtual JavaValue call(const JavaCall& call) = 0;
};

/// Without a bridge, every call answers its fallback.
void setJavaBridge(std::shared_ptr<JavaBridge> bridge);
JavaValue callJava(const JavaCall& call);

template <class Result = std::monostate>
Result callJava(JavaClass target, std::string_view method, const auto&... arguments) {
    const JavaValue result = callJava({target, std::string(method), {JavaValue(arguments)...}, Result{}});
    const Result* answer = std::get_if<Result>(&result);
    return answer ? *answer : Result{};
}
