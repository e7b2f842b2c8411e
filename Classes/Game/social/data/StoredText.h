// The texts of other players in the chat files: an XML file holds some bytes only changed, or not at all
// (a NUL, a carriage return, most control characters, U+FFFE, bytes that are not UTF-8), and one of them
// must not cost the player the text, nor the file that a parser then refuses.
#pragma once

#include <string>
#include <string_view>

/// Attribute values lose their tabs and line breaks as well.
enum class XmlPlace { text, attribute };

/// Whether the text can be written as it is and read back byte for byte.
bool holdsVerbatim(std::string_view text, XmlPlace place);

/// Pure printable text: "%" and every byte that a file could not hold as "%XX". An element that keeps a
/// text so says so with the attribute "escaped", which files of the earlier writers lack.
std::string escapeText(std::string_view text);
std::string unescapeText(std::string_view text);

inline constexpr const char* escapedMark = "escaped";
