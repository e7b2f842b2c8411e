// The key/value store that lasts between runs. Every change is written at once. Render thread only.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    /// The name under which hosts keep the store in the writable folder.
    static constexpr std::string_view fileName = "settings.xml";

    /// Forgets what it held and reads the file, if there is one. A corrupt file is reported and set
    /// aside as "<file>.corrupt". Until a file is opened, values live in memory only.
    void open(std::filesystem::path file);

    /// The fallback stands in for a value that is absent or of another type.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool contains(std::string_view key) const { return values_.contains(key); }

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

private:
    void save() const;

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
};

Settings& settings();

}  // namespace engine
