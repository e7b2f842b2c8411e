// Writes the skeleton of a window class from its layout file.
#pragma once

#include <filesystem>
#include <string_view>

class CodeGenerator {
public:
    enum class Base {
        /// Zan_LayerWindow, as most windows.
        window,
        /// Zan_LayerWindowEx, for a window that hears a manager's local messages.
        windowEx,
    };

    /// Writes <className>.h and <className>.cpp into the folder. It never overwrites: false, with a log
    /// line, when one of them exists, or when a file cannot be read or written.
    static bool generateCodeByCcbFile(std::string_view layoutName, std::string_view className, Base base,
                                      const std::filesystem::path& folder);
};
