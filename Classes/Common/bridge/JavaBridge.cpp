/*
 * Passes Java calls to the installed bridge, or answers the fallback without one, and builds JNI
 * signatures from the values' types.
 */
#include "Common/bridge/JavaBridge.h"

namespace {

std::shared_ptr<JavaBridge> installed;

std::string_view descriptor(const JavaValue& value) {
    // Indexed by the variant's alternative, so the order must match JavaValue; the assertion
    // checks only the count.
    constexpr std::string_view byAlternative[] = {"V", "Z", "I", "Ljava/lang/String;"};
    static_assert(std::size(byAlternative) == std::variant_size_v<JavaValue>);
    return byAlternative[value.index()];
}

}  // namespace

std::string JavaCall::signature() const {
    std::string text = "(";
    for (const JavaValue& argument : arguments) text += descriptor(argument);
    // The fallback gives the return type: one bool argument and an int fallback make "(Z)I".
    return text.append(")").append(descriptor(fallback));
}

void setJavaBridge(std::shared_ptr<JavaBridge> bridge) {
    installed = std::move(bridge);
}

JavaValue callJava(const JavaCall& call) {
    return installed ? installed->call(call) : call.fallback;
}
