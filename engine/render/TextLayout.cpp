#include "engine/render/TextLayout.h"

#include <utf8.h>

#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t firstCjkCharacter = 0x2E80;
constexpr std::u32string_view neverFirstInLine = U" ,.!?:;)]%，。、！？：；）】》」』”’…％";
constexpr std::u32string_view neverLastInLine = U"([（【《「『“‘";

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (neverFirstInLine.find(after) != std::u32string_view::npos) return false;
    if (neverLastInLine.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before >= firstCjkCharacter || after >= firstCjkCharacter;
}

TextLine makeLine(std::u32string_view characters, float fontSize) {
    TextLine line{std::u32string(characters)};
    for (char32_t character : characters) line.width += font().advance(character, fontSize);
    return line;
}

/// How many characters go on the first line: at least one, and a word is cut only if it fills the line.
size_t firstLineLength(std::u32string_view text, float fontSize, float wrapWidth) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += font().advance(text[i], fontSize);
        if (width > wrapWidth && i > 0 && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

void appendParagraph(std::vector<TextLine>& lines, std::u32string_view text, float fontSize,
                     float wrapWidth) {
    if (text.empty() || wrapWidth <= 0) return lines.push_back(makeLine(text, fontSize));
    while (!text.empty()) {
        const std::u32string_view line = text.substr(0, firstLineLength(text, fontSize, wrapWidth));
        text.remove_prefix(line.size());
        lines.push_back(makeLine(line.substr(0, line.find_last_not_of(U' ') + 1), fontSize));
    }
}

}  // namespace

std::vector<TextLine> breakLines(std::string_view text, float fontSize, float wrapWidth) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    std::u32string paragraph;
    for (char32_t character : decodeUtf8(text) + U'\n') {
        if (character == U'\n') {
            appendParagraph(lines, paragraph, Font::usableSize(fontSize), wrapWidth);
            paragraph.clear();
        } else if (character == U'\t') {
            paragraph += U' ';
        } else if (!isControl(character)) {
            paragraph += character;
        }
    }
    return lines;
}

Size measureLines(const std::vector<TextLine>& lines, float fontSize) {
    Size size{0, float(lines.size()) * Font::lineHeight(Font::usableSize(fontSize))};
    for (const TextLine& line : lines) size.width = std::max(size.width, line.width);
    return size;
}

Size measureText(std::string_view text, float fontSize, float wrapWidth) {
    return measureLines(breakLines(text, fontSize, wrapWidth), fontSize);
}

std::u32string decodeUtf8(std::string_view text) {
    // The library's own repair throws on a sequence that the end of the text cuts short.
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += replacementCharacter;
        next = std::find_if(invalid + 1, text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

}  // namespace engine
