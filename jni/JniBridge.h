// The Java bridge over JNI, and the conversion of texts.
#pragma once

#include <jni.h>

#include "Common/bridge/JavaBridge.h"

/// Opens the definition of a native method of a class in the app's package.
#define JNI_EXPORT(Result, Class, method) \
    extern "C" JNIEXPORT Result JNICALL Java_com_larkvane_common_##Class##_##method

/// A missing class or method, or an exception, is logged and gives the call's fallback.
class JniBridge : public JavaBridge {
public:
    explicit JniBridge(JavaVM* vm) : vm_(vm) {}

    JavaValue call(const JavaCall& call) override;

private:
    JavaVM* vm_;
};

// Both go through Java's own "utf-8" coder: JNI's UTF functions use a variant that breaks emoji and
// aborts on malformed bytes.

/// Empty for null.
std::string jstringTostring(JNIEnv* env, jstring text);
/// A new local reference; null, with the exception pending, when Java is out of memory.
jstring stoJstring(JNIEnv* env, std::string_view text);
