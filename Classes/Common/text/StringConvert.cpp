/*
 * Converts whole texts one character at a time through the two single-character functions, which
 * do the checking.
 */
#include "Common/text/StringConvert.h"

#include <utf8cpp/utf8.h>

std::u32string StringConvert::s2ws(std::string_view text) {
    std::u32string wide;
    while (!text.empty()) {
        char32_t codePoint = 0;
        const size_t size = UTF8_To_UCS4(text, codePoint);
        if (size > 0) wide += codePoint;
        // A bad byte counts as one, so the loop always moves on and picks up at the next good
        // character.
        text.remove_prefix(std::max<size_t>(size, 1));
    }
    return wide;
}

std::string StringConvert::ws2s(std::u32string_view text) {
    std::string bytes;
    for (const char32_t codePoint : text) bytes += ConvertUTF32ToUTF8(codePoint);
    return bytes;
}

size_t StringConvert::UTF8_To_UCS4(std::string_view bytes, char32_t& codePoint) {
    constexpr size_t longestSequence = 4;
    bytes = bytes.substr(0, longestSequence);
    auto next = bytes.begin();
    // The window may cut the following character in half, so only an error at the very start
    // counts. Empty input also ends here, and codePoint stays untouched.
    if (utf8::find_invalid(next, bytes.end()) == next) return 0;
    codePoint = utf8::unchecked::next(next);
    return next - bytes.begin();
}

std::string StringConvert::ConvertUTF32ToUTF8(char32_t codePoint) {
    // Four bytes of UTF-8 carry at most 21 bits.
    constexpr char32_t largest = (1 << 21) - 1;
    std::string bytes;
    if (codePoint <= largest) utf8::unchecked::append(codePoint, std::back_inserter(bytes));
    return bytes;
}
