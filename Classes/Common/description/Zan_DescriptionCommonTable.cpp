/*
 * Reads the listed XML files into nested maps when the table is constructed; later look-ups search
 * those maps by file, entry id and key. A missing file or entry comes back as a null pointer, a
 * missing key as an empty text.
 */
#include "Common/description/Zan_DescriptionCommonTable.h"

#include <strings.h>

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

bool DescriptionValue::toBoolean() const {
    return ::strcasecmp(text.c_str(), "true") == 0;
}

DescriptionValue DescriptionCommonUnit::queryValue(std::string_view key) const {
    // Static because DescriptionValue holds a reference, which would dangle if it named a local
    // string.
    static const std::string none;
    const std::string* value = valueAt(pairs_, key);
    return {value ? *value : none};
}

Zan_DescriptionCommon::Zan_DescriptionCommon(std::string_view path) {
    for (const Zan_XmlNode& entry : readTable(path).children) {
        if (entry.attributes.empty()) continue;
        DescriptionCommonUnit unit;
        // The first attribute is the id and is left out of the pairs. The check for no attributes
        // must come first, since subspan(1) of an empty span is undefined.
        for (const auto& [key, value] : std::span(entry.attributes).subspan(1)) unit.insertPair(key, value);
        // With a repeated id the first entry stays and the later one is dropped.
        entries_.try_emplace(parseValue<uint16_t>(entry.attributes.front().value), std::move(unit));
    }
}

const DescriptionCommonUnit* Zan_DescriptionCommon::getDesCommon(uint16_t id) const {
    return valueAt(entries_, id);
}

Zan_DescriptionCommonTable::Zan_DescriptionCommonTable() {
    for (const Zan_XmlNode& listed : readTable("xml/description/config.xml").children) {
        if (const auto* file = listed.inOrder().take("path"))
            files_.try_emplace(*file, "xml/description/" + *file);
    }
}

const DescriptionCommonUnit* Zan_DescriptionCommonTable::getDesCommon(std::string_view file,
                                                                      uint16_t id) const {
    const Zan_DescriptionCommon* entries = valueAt(files_, file);
    return entries ? entries->getDesCommon(id) : nullptr;
}
