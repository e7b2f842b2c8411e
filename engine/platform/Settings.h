// The key/value store that lasts between runs. Render thread only.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Timers.h"

namespace engine {

class Settings {
public:
    /// The name under which hosts keep the store in the writable folder.
    static constexpr std::string_view fileName = "settings.xml";
    /// Changes are gathered for this long, in game time, and then written together, whole.
    static constexpr float saveDelaySeconds = 2;

    /// Writes what the file it held is still owed, forgets it and reads the file, if there is one. A
    /// corrupt file is reported and set aside as "<file>.corrupt". Until a file is opened, values live in
    /// memory only.
    void open(std::filesystem::path file);
    /// Writes the changes that wait, at once. Hosts call it when the app goes to the background and
    /// before it ends, since a timer does not run then.
    void flush();

    /// The fallback stands in for a value that is absent or of another type.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool contains(std::string_view key) const { return values_.contains(key); }
    /// In the order of the keys.
    std::vector<std::string> keysStartingWith(std::string_view prefix) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

private:
    void changed();
    bool save() const;

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
    bool unsaved_ = false;
    Timers timers_;
};

Settings& settings();

}  // namespace engine
