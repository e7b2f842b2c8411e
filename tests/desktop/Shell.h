// Runs other programs for the desktop tests.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "desktop/headless/Folders.h"

namespace desktop {

struct Outcome {
    int exitCode = 0;
    /// Both streams.
    std::string output;
};

inline Outcome shell(const std::string& command) {
    Outcome outcome;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    for (int c; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

/// The built program, kept from any display and from the user's own data.
inline Outcome larkvane(const std::string& arguments) {
    const TemporaryFolder data;
    return shell("env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nowhere XDG_DATA_HOME=" +
                 data.path().string() + " '" + (buildFolder() / "bin/larkvane").string() + "' " + arguments);
}

}  // namespace desktop
