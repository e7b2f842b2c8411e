#include <cstdlib>

#include "fuzz/Fuzz.h"

namespace fuzz {
namespace {

constexpr std::pair<std::string_view, void (*)(Input)> targets[] = {
    {"session", session},   {"frames", frames}, {"stream", stream},     {"http", http},
    {"versions", versions}, {"tables", tables}, {"layouts", layouts},   {"richtext", richtext},
    {"account", account},   {"chats", chats},   {"pictures", pictures}, {"language", language},
    {"settings", settings}, {"pngs", pngs},     {"fonts", fonts},       {"reslist", reslist},
    {"sdklogin", sdklogin}, {"typed", typed}};
constexpr int inputsPerInstall = 100;

void (*target)(Input) = nullptr;
std::optional<Install> shared;
int inputsServed = 0;

}  // namespace

void Install::runFrames(int count) {
    for (; count > 0; --count) journey_.runFrame();
}

void Install::endInput() {
    journey_.forgetRequests();
    journey_.log().forget();
}

Install& sharedInstall(const std::function<void(Install&)>& start) {
    if (shared && ++inputsServed < inputsPerInstall) return *shared;
    inputsServed = 0;
    start(shared.emplace());
    return *shared;
}

void endSharedInstall() {
    shared.reset();
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const std::string_view argument : std::span(*argv, *argc)) {
        for (const auto& [name, target] : fuzz::targets) {
            if (argument == fmt::format("--target={}", name)) fuzz::target = target;
        }
    }
    if (fuzz::target) return 0;
    fmt::print(stderr, "give --target=NAME, with a name from fuzz/targets.txt\n");
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        fuzz::target({reinterpret_cast<const char*>(data), size});
    } catch (const desktop::Failure&) {
        // The input has led the game where the target's steps cannot follow.
        fuzz::endSharedInstall();
    }
    // Whatever an input leaves behind is taken for a leak: an install that serves the next input forgets
    // what its journey noted, and the input ends as a frame does, so that what it let go of goes.
    if (fuzz::shared) fuzz::shared->endInput();
    engine::releaseKeptObjects();
    // Anew each time, to run before the end of any static that this input has made.
    std::atexit(fuzz::endSharedInstall);
    return 0;
}
