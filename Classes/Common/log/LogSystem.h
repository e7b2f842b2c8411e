// Diagnostics for development: dated entries in four files of the writable folder, one per type and one
// with everything. The shipped game makes none.
#pragma once

#include <array>

#include "Common/text/Format.h"

enum class kmLogType { Log, Error, Warning, All };

class LogSystem {
public:
    /// Deletes the files of an earlier run.
    LogSystem();

    void log(std::string_view pattern, const auto&... arguments) const {
        log(kmLogType::Log, pattern, arguments...);
    }
    /// Any type but Error and Warning counts as Log.
    void log(kmLogType type, std::string_view pattern, const auto&... arguments) const {
        append(type, format(pattern, arguments...));
    }

    /// The whole file of that type.
    std::string queryLog(kmLogType type) const;

    static std::string calculateLogHeadDes(kmLogType type);
    /// Appends.
    static void saveFile(const std::string& path, std::string_view text);

private:
    void append(kmLogType type, std::string_view message) const;

    std::array<std::string, 4> paths_;
};
