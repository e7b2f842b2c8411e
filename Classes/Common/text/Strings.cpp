/*
 * Searches, splits and cuts texts by bytes, using the 10xxxxxx mark of UTF-8 continuation bytes to
 * find where characters begin.
 */
#include "Common/text/Strings.h"

namespace {

bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string& replace_all_distinct(std::string& text, std::string_view pattern, std::string_view replacement) {
    // An empty pattern is found at every position, so the loop below would not end as it should.
    if (pattern.empty()) return text;
    for (size_t at = text.find(pattern); at != text.npos; at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

// The pieces point into `text`, which must outlive them.
std::vector<std::string_view> splitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator))
        pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

std::string stripInputSpaces(std::string text) {
    replace_all_distinct(text, "\u2006", "");
    return text;
}

size_t characterCount(std::string_view text) {
    return text.size() - std::ranges::count_if(text, continuesCharacter);
}

std::string_view firstCharacters(std::string_view text, size_t count) {
    // The cut falls at the first byte of character count + 1, so continuation bytes stay with
    // their character.
    for (size_t at = 0; at < text.size(); ++at) {
        if (!continuesCharacter(text[at]) && count-- == 0) return text.substr(0, at);
    }
    return text;
}

// Steps back while the first dropped byte is a continuation: two three-byte characters cut to 4
// bytes keep 3.
std::string_view cutToBytes(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && continuesCharacter(text[bytes])) --bytes;
    return text.substr(0, bytes);
}
