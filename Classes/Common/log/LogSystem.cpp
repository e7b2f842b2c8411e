/*
 * Formats each message into a dated entry and appends it to the file of its type and to the
 * combined file. The constructor builds the paths in the order of typeNames, which must match
 * kmLogType, because indexOf turns a type into a position in both arrays.
 */
#include "Common/log/LogSystem.h"

#include <fstream>

#include "Common/Engine.h"
#include "Common/text/Strings.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"

namespace {

constexpr std::array typeNames{"Log", "Error", "Warning", "All"};
constexpr size_t longestMessage = 16383;

size_t indexOf(kmLogType type) {
    const auto index = static_cast<size_t>(type);
    // A value outside the enum falls back to the first type, Log.
    return index < typeNames.size() ? index : 0;
}

}  // namespace

LogSystem::LogSystem() {
    for (size_t type = 0; type < paths_.size(); ++type) {
        paths_[type] =
            format("%s%s%s.%s", engine::files().getWritableFolder(), "zan_log_", typeNames[type], "log");
        std::remove(paths_[type].c_str());
    }
}

std::string LogSystem::queryLog(kmLogType type) const {
    const auto content = engine::readFile(paths_[indexOf(type)]);
    verify(content.has_value(), "cannot open file!");
    return content.value_or("");
}

std::string LogSystem::calculateLogHeadDes(kmLogType type) {
    const std::tm time = engine::localTime(engine::now());
    char date[128] = "";
    std::strftime(date, sizeof date, "----------------------------\n[%Y-%m-%d %X %A] \n#", &time);
    return format("%s%s#: ", date, typeNames[indexOf(type)]);
}

void LogSystem::saveFile(const std::string& path, std::string_view text) {
    // The temporary stream closes at the end of the statement, so the entry is handed to the file
    // before the call returns.
    std::ofstream(path, std::ios::app | std::ios::binary) << text;
}

void LogSystem::append(kmLogType type, std::string_view message) const {
    // Without this, an All message would be written to the combined file twice, as both saves
    // below would pick the same path.
    if (type == kmLogType::All) type = kmLogType::Log;
    const std::string entry = format("%s%s\n----------------------------\n", calculateLogHeadDes(type),
                                     cutToBytes(message, longestMessage));
    saveFile(paths_[indexOf(type)], entry);
    saveFile(paths_[indexOf(kmLogType::All)], entry);
}
