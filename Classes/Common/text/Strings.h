// Everyday work on UTF-8 texts. Malformed bytes are safe everywhere here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Replaces from left to right, never searching a replacement again. An empty pattern matches nothing.
std::string& replace_all_distinct(std::string& text, std::string_view pattern, std::string_view replacement);

/// The pieces between the separators, empty ones included; none for an empty text.
std::vector<std::string_view> splitText(std::string_view text, char separator);

/// Without U+2006, which Chinese input methods leave between the syllables that were typed.
std::string stripInputSpaces(std::string text);

size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, size_t count);
/// At most so many bytes, ending between two characters.
std::string_view cutToBytes(std::string_view text, size_t bytes);
