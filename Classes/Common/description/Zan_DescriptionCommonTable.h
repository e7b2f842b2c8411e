// The description files that "xml/description/config.xml" lists: named values by file, entry id and key.
// Zan_GameInfo has the everyday look-ups.
#pragma once

#include <map>

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

/// One value of an entry, to be read as the caller needs it.
struct DescriptionValue {
    const std::string& text;

    const std::string& toString() const { return text; }
    int toInt() const { return parseValue<int>(text); }
    /// Only for "true", in any letter case.
    bool toBoolean() const;
};

/// One entry: `unit->queryValue("r").toInt()`.
class DescriptionCommonUnit {
public:
    /// Empty when the entry lacks the key.
    DescriptionValue queryValue(std::string_view key) const;
    bool contains(std::string_view key) const { return pairs_.contains(key); }
    /// A key keeps its first value.
    void insertPair(const std::string& key, const std::string& value) { pairs_.try_emplace(key, value); }

private:
    std::map<std::string, std::string, std::less<>> pairs_;
};

/// One file. An element's first attribute, whatever its name, is the entry's id.
class Zan_DescriptionCommon {
public:
    explicit Zan_DescriptionCommon(std::string_view path);

    const DescriptionCommonUnit* getDesCommon(uint16_t id) const;
    bool contains(uint16_t id) const { return entries_.contains(id); }

private:
    std::map<uint16_t, DescriptionCommonUnit> entries_;
};

class Zan_DescriptionCommonTable : public Singleton<Zan_DescriptionCommonTable> {
public:
    Zan_DescriptionCommonTable();

    /// Null, without a log line, when the file is not listed or has no such entry.
    const DescriptionCommonUnit* getDesCommon(std::string_view file, uint16_t id) const;

private:
    std::map<std::string, Zan_DescriptionCommon, std::less<>> files_;
};
