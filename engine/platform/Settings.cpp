#include "engine/platform/Settings.h"

#include <utf8/core.h>

#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Sax.h"

namespace engine {
namespace {

/// Keys and short values: past this, the file is corrupt.
constexpr size_t largestSettingsFile = 1 << 20;

using Values = std::map<std::string, std::string, std::less<>>;

// XML cannot hold control characters or broken UTF-8, and one such byte from a server must not cost
// the player the whole file: they are stored as "%XX", and so is the percent sign.
std::string encode(std::string_view text) {
    const bool isText = utf8::is_valid(text.begin(), text.end()) && text.find("\xEF\xBF") == text.npos;
    std::string encoded;
    for (const unsigned char c : text) {
        if (c < ' ' || c == '%' || (c >= 0x80 && !isText)) {
            encoded += fmt::format("%{:02X}", c);
        } else {
            encoded += static_cast<char>(c);
        }
    }
    return escapeXml(encoded);
}

std::string decode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i];
        if (byte == '%' && i + 2 < text.size()) {
            const char* digits = &text[i + 1];
            i += std::from_chars(digits, digits + 2, byte, 16).ptr - digits;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

struct Reader : SaxHandler {
    void startElement(const SaxElement& element) override {
        if (element.name == "setting") values[decode(element["key"])] = decode(element["value"]);
    }

    Values values;
};

}  // namespace

void Settings::open(std::filesystem::path file) {
    flush();
    file_ = std::move(file);
    values_.clear();
    const auto document = readFile(file_, largestSettingsFile);
    if (!document) return;

    Reader reader;
    if (const auto error = parseXml(*document, reader)) {
        logError("corrupt settings file, starting afresh: {}", error->describe(file_.string()));
        std::error_code ignored;
        std::filesystem::rename(file_, file_.string() + ".corrupt", ignored);
        return;
    }
    values_ = std::move(reader.values);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    return text == "true" || (text != "false" && fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && *end == '\0' ? value : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    const std::string text = getString(key);
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    return !text.empty() && *end == '\0' ? value : fallback;
}

std::vector<std::string> Settings::keysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (auto entry = values_.lower_bound(prefix); entry != values_.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setFloat(std::string_view key, float value) {
    setString(key, fmt::format("{}", value));
}

void Settings::setString(std::string_view key, std::string_view value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = value;
    changed();
}

void Settings::remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    changed();
}

void Settings::flush() {
    timers_.cancel("save");
    // What could not be written is tried again with the next change.
    if (unsaved_) unsaved_ = !save();
}

// Every write replaces the whole file: a burst of changes, as a window or a reply makes, is one write.
void Settings::changed() {
    if (file_.empty()) return;
    unsaved_ = true;
    if (!timers_.isScheduled("save")) timers_.once("save", saveDelaySeconds, [this] { flush(); });
}

bool Settings::save() const {
    if (file_.empty()) return true;
    std::string document = "<settings>\n";
    for (const auto& [key, value] : values_) {
        document += fmt::format("  <setting key=\"{}\" value=\"{}\"/>\n", encode(key), encode(value));
    }
    document += "</settings>\n";
    if (replaceFile(file_, document, FileAccess::ownerOnly)) return true;
    // A full disk, which no code of ours causes: the old file stays, and the next write tries again.
    logWarning("cannot write the settings file {}", file_.string());
    return false;
}

Settings& settings() {
    static Settings instance;
    return instance;
}

}  // namespace engine
