// Measures text and breaks it into lines, without a node. Any bytes are accepted: what is not UTF-8
// counts as the replacement character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

enum class TextAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

/// How much of the spare room goes before the text, for either kind of alignment.
template <class Alignment>
float leadingShare(Alignment alignment) {
    return float(alignment) / 2;
}

struct TextLine {
    std::u32string characters;
    float width = 0;
};

/// Breaks at "\n" and, given a width above 0, between words and between CJK characters, but not inside a
/// name with its count: "精炼石*220" and "金币 * 5万" are each one word, from the space or punctuation
/// before the name to the end of the count. A word is cut only where it alone fills a line.
/// Whether a line may end between the two: after a space or beside a CJK character, but never before a
/// closing mark or after an opening one, nor between a figure and the measure word that counts it ("2颗"),
/// nor inside an ordinal ("第5名"), nor inside a common word of two characters ("只有").
bool mayBreakBetween(char32_t before, char32_t after);

/// How many characters stay on a line that the character at `overflow` no longer fits on: up to the last
/// place at or before it where the line may break. Where that would leave one CJK character to open the next
/// line with a closing mark ("段|位。"), the line ends at the place before, so that the two-character word
/// stays whole, as long as the line keeps three characters. 0 when the line may break nowhere. Where
/// `joined` is given, `joined[i]` forbids a break before character i. A name kept whole is looked for in
/// the whole of `text`, so a caller passes what follows the overflow too.
size_t lineEnd(std::u32string_view text, size_t overflow, const char* joined = nullptr);

/// Names that no line parts, such as the game's own features ("异星战场"), unless one alone fills a line.
/// Replaces those given before.
void keepWhole(const std::vector<std::string>& names);

/// Of the lines, the first `mostLines`: the walk ends there, so a long text in a few lines is not broken
/// whole.
std::vector<TextLine> breakLines(std::string_view text, float fontSize, float wrapWidth = 0,
                                 size_t mostLines = SIZE_MAX);

/// Whether no line of the text, unwrapped, is wider than `width`, as `measureText` would find. The walk
/// stops at the first character that passes it, so a long text that cannot fit is not measured whole.
bool fitsWidth(std::u32string_view characters, float fontSize, float width);

/// In whole units. Widths add up: a line is as wide as its characters measured one by one. An empty
/// text has no size.
Size measureText(std::string_view text, float fontSize, float wrapWidth = 0);
Size measureLines(const std::vector<TextLine>& lines, float fontSize);
/// The size `measureText` finds for the one character, without making a text of it: for laying out a long
/// text a character at a time.
Size measureCharacter(char32_t character, float fontSize);

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine
