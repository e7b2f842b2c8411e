// Between UTF-8 and code points, for work on single characters. What is no character is left out.
#pragma once

#include <string>
#include <string_view>

struct StringConvert {
    static std::u32string s2ws(std::string_view text);
    static std::string ws2s(std::u32string_view text);

    /// Decodes the first character and answers its byte count; 0 when the bytes start with none.
    static size_t UTF8_To_UCS4(std::string_view bytes, char32_t& codePoint);
    static std::string ConvertUTF32ToUTF8(char32_t codePoint);
};
