/*
 * Turns the update service's reply into a decision, and tests version order and links. fromReply
 * has three outcomes: nothing when a needed field is absent, an empty StoreUpdate when there is no
 * update to offer, and otherwise the need with the url.
 */
#include "Game/login/data/StoreUpdate.h"

#include "Common/text/JsonObject.h"
#include "Common/xml/Zan_XmlNode.h"

std::optional<StoreUpdate> StoreUpdate::fromReply(std::string_view json, std::string_view clientVersion) {
    const JsonObject reply(json);
    const auto type = reply.text("type");
    if (!type) return std::nullopt;
    const auto need = static_cast<Need>(parseValue<int>(*type));
    // Any other number in the reply also ends here and counts as no update.
    if (need != Need::required && need != Need::optional) return StoreUpdate{};

    const auto version = reply.text("version");
    if (!version) return std::nullopt;
    if (!isOlderThanStore(clientVersion, *version)) return StoreUpdate{};
    return StoreUpdate{need, reply.text("url").value_or("")};
}

bool isOlderThanStore(std::string_view clientVersion, std::string_view storeVersion) {
    std::string digits(clientVersion);
    std::erase(digits, '.');
    // Both sides are cut to the shorter length and compared as text. "1.2" against "124" compares
    // "12" with "12" and is not older.
    return digits.substr(0, storeVersion.size()) < storeVersion.substr(0, digits.size());
}

bool isWebLink(std::string_view url) {
    const auto startsWithScheme = [&](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char c) { return std::tolower(c); });
    };
    const bool hasScheme = startsWithScheme("http://") || startsWithScheme("https://");
    // The unsigned parameter keeps bytes from 0x80 up above the space, so UTF-8 passes while
    // blanks and control characters do not.
    const bool plain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (!hasScheme || !plain) return false;
    // The scheme test has passed, so "//" is sure to be found.
    const std::string_view rest = url.substr(url.find("//") + 2);
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}
