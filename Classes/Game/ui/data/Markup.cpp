#include "Game/ui/data/Markup.h"

#include <optional>

namespace {

// Each of these has a stand-in from U+FDD0 on, a range that Unicode sets aside for a program's own use.
// The letters need theirs only where they could complete a "/n" or a "<prop" begun by the text before.
// The stand-in after the last, U+FDDB, says that the stand-in or itself that follows was typed as it is.
constexpr std::string_view signs = "<>{}/^$%@np";
constexpr std::string_view standInLead = "\xEF\xB7";
constexpr uint8_t firstStandInTail = 0x90;
constexpr size_t typedSign = signs.size();
constexpr size_t standInSize = standInLead.size() + 1;

bool couldBeMarkup(std::string_view text, size_t at) {
    if (text[at] == 'n') return at == text.find_first_not_of('\r');
    if (text[at] == 'p') return text.substr(at).starts_with("prop");
    return signs.find(text[at]) != std::string_view::npos;
}

/// The sign that a stand-in at the place stands for, or typedSign, if one is there.
std::optional<size_t> standInAt(std::string_view text, size_t at) {
    if (!text.substr(at).starts_with(standInLead) || at + standInSize > text.size()) return std::nullopt;
    const size_t sign = uint8_t(text[at + standInLead.size()] - firstStandInTail);
    return sign <= typedSign ? std::optional(sign) : std::nullopt;
}

void addStandIn(std::string& text, size_t sign) {
    text += standInLead;
    text += char(firstStandInTail + sign);
}

}  // namespace

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (size_t at = 0; at < text.size(); ++at) {
        if (couldBeMarkup(text, at)) {
            addStandIn(escaped, signs.find(text[at]));
        } else if (standInAt(text, at)) {
            addStandIn(escaped, typedSign);
            escaped += text.substr(at, standInSize);
            at += standInSize - 1;
        } else {
            escaped += text[at];
        }
    }
    return escaped;
}

std::string unescapeMarkup(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::optional<size_t> sign = standInAt(text, at);
        if (!sign) {
            plain += text[at];
        } else if (*sign < typedSign) {
            plain += signs[*sign];
            at += standInSize - 1;
        } else {
            // The mark, and the stand-in after it as it was typed.
            const bool marks = standInAt(text, at + standInSize).has_value();
            if (marks) plain += text.substr(at + standInSize, standInSize);
            at += (marks ? 2 : 1) * standInSize - 1;
        }
    }
    return plain;
}

std::string bracesToAngles(std::string_view text) {
    std::string markup(text);
    std::ranges::replace(markup, '{', '<');
    std::ranges::replace(markup, '}', '>');
    return markup;
}
