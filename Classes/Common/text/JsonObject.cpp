/*
 * Parses the text once, in the constructor, and sorts the root's members by type into two maps;
 * the getters only look up copies there. A failed parse gives a null value, which leaves both maps
 * empty.
 */
#include "Common/text/JsonObject.h"

#include <json/json.h>

#include "Common/Lookup.h"

namespace {

Json::Value parse(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return root;
    } catch (const Json::Exception&) {
        return {};  // Nested too deeply.
    }
    return {};
}

}  // namespace

JsonObject::JsonObject(std::string_view text) {
    const Json::Value root = parse(text);
    if (!root.isObject()) return;
    for (auto member = root.begin(); member != root.end(); ++member) {
        if (member->isString()) texts_[member.name()] = member->asString();
        // The check comes first because asInt64 throws on a value that does not fit. A real
        // without a fraction passes, so 5.0 reads as 5 while 5.5 is left out.
        if (member->isInt64()) integers_[member.name()] = member->asInt64();
    }
}

std::optional<std::string> JsonObject::text(std::string_view key) const {
    const std::string* value = valueAt(texts_, key);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<int64_t> JsonObject::integer(std::string_view key) const {
    const int64_t* value = valueAt(integers_, key);
    return value ? std::optional(*value) : std::nullopt;
}
