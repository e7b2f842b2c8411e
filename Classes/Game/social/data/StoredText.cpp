#include "Game/social/data/StoredText.h"

#include <utf8cpp/utf8.h>

#include <charconv>

namespace {

/// U+FFFE and U+FFFF, which are no characters, begin so; so do a few that are, which costs nothing.
constexpr std::string_view nonCharacterStart = "\xEF\xBF";

bool isWholeText(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end()) && text.find(nonCharacterStart) == text.npos;
}

}  // namespace

bool holdsVerbatim(std::string_view text, XmlPlace place) {
    const auto heldAsIs = [place](unsigned char c) {
        return c >= ' ' || (place == XmlPlace::text && (c == '\t' || c == '\n'));
    };
    return std::ranges::all_of(text, heldAsIs) && isWholeText(text);
}

std::string escapeText(std::string_view text) {
    // Written out by hand: a formatted text for each byte was most of what saving a long chat took.
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    const bool whole = isWholeText(text);
    std::string escaped;
    escaped.reserve(text.size());
    for (const unsigned char c : text) {
        if (c < ' ' || c == '%' || (c >= 0x80 && !whole)) {
            escaped += '%';
            escaped += hexDigits[c >> 4];
            escaped += hexDigits[c & 0xF];
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}

std::string unescapeText(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i];
        if (byte == '%' && i + 2 < text.size()) {
            const char* digits = text.data() + i + 1;
            unsigned char coded = 0;
            const auto [end, error] = std::from_chars(digits, digits + 2, coded, 16);
            if (error == std::errc{} && end == digits + 2) {
                byte = coded;
                i += 2;
            }
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}
