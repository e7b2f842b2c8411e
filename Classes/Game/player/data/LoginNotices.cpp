/*
 * Collects notices by trying a JSON object at each opening brace, so text around the objects is
 * passed over and missing fields become empty or 0.
 */
#include "Game/player/data/LoginNotices.h"

#include "Common/text/JsonObject.h"

std::vector<LoginNotice> readLoginNotices(std::string_view text) {
    std::vector<LoginNotice> notices;
    for (size_t start = text.find('{'); start != text.npos; start = text.find('{', start + 1)) {
        const JsonObject object(text.substr(start));
        // An object with neither field is no notice, but the search continues at the next brace,
        // even inside it.
        if (!object.text("title") && !object.text("content")) continue;
        notices.push_back({object.text("title").value_or(""), object.text("desc").value_or(""),
                           object.text("content").value_or(""),
                           static_cast<uint32_t>(object.integer("startTime").value_or(0)),
                           static_cast<uint32_t>(object.integer("endTime").value_or(0))});
    }
    return notices;
}
