/*
 * Reads "id=text" lines into a map that getText and findText search. A load replaces the whole
 * table, and the record of missing ids starts afresh with it.
 */
#include "Common/text/Zan_TextMgr.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/text/Strings.h"
#include "engine/platform/Files.h"

Zan_TextMgr::Zan_TextMgr() {
    loadText("zh");
}

void Zan_TextMgr::loadText(std::string_view textSet) {
    // Cleared before the read, so a file that cannot be read leaves the table empty, not in the
    // former text set.
    texts_.clear();
    missing_.clear();
    const std::string file = fmt::format("language/language_{}.ini", textSet);
    auto bytes = engine::files().read(file);
    if (!bytes) return logError("cannot read the text file {}", file);

    for (const std::string_view line : splitText(*bytes, '\n')) {
        // The first "=" divides the line, so a text may hold more of them.
        const size_t equals = line.find('=');
        if (equals == line.npos) continue;
        const std::string_view rest = line.substr(equals + 1);
        // Drops the "\r" of Windows line ends; without one, find gives npos and the whole rest
        // stays.
        std::string value(rest.substr(0, rest.find('\r')));
        replace_all_distinct(value, "\\n", "\n");
        // A repeated id keeps its last text.
        texts_.insert_or_assign(std::string(line.substr(0, equals)), std::move(value));
    }
}

const std::string& Zan_TextMgr::getText(std::string_view id) const {
    static const std::string none;
    if (const std::string* text = valueAt(texts_, id)) return *text;
    if (missing_.emplace(id).second) logError("find {}", id);
    return none;
}

std::string Zan_TextMgr::findText(int64_t id) const {
    const std::string* text = valueAt(texts_, std::to_string(id));
    return text ? *text : "";
}
