#include "Game/ui/data/Markup.h"

namespace {

// Each of these has a stand-in from U+FDD0 on, a range that Unicode sets aside for a program's own use.
// The letters need theirs only where they could complete a "/n" or a "<prop" begun by the text before.
constexpr std::string_view signs = "<>{}/^$%@np";
constexpr std::string_view standInLead = "\xEF\xB7";
constexpr uint8_t firstStandInTail = 0x90;

bool couldBeMarkup(std::string_view text, size_t at) {
    if (text[at] == 'n') return at == text.find_first_not_of('\r');
    if (text[at] == 'p') return text.substr(at).starts_with("prop");
    return signs.find(text[at]) != std::string_view::npos;
}

}  // namespace

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (size_t at = 0; at < text.size(); ++at) {
        if (couldBeMarkup(text, at)) {
            escaped += standInLead;
            escaped += char(firstStandInTail + signs.find(text[at]));
        } else {
            escaped += text[at];
        }
    }
    return escaped;
}

std::string unescapeMarkup(std::string_view text) {
    std::string plain;
    for (const char byte : text) {
        const size_t sign = uint8_t(byte - firstStandInTail);
        if (sign < signs.size() && plain.ends_with(standInLead)) {
            plain.resize(plain.size() - standInLead.size());
            plain += signs[sign];
        } else {
            plain += byte;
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
