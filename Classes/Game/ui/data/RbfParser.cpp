#include "Game/ui/data/RbfParser.h"

#include "Game/ui/data/Markup.h"

using engine::TextAlign, engine::VerticalAlign;

namespace {

constexpr size_t nowhere = std::string_view::npos;
constexpr std::string_view tagName = "prop";

/// Takes the text up to the next separator, and the separator, off the front of `rest`.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const std::string_view taken = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(rest.size(), taken.size() + 1));
    return taken;
}

float leadingInteger(std::string_view text) {
    return float(std::strtol(std::string(text).c_str(), nullptr, 10));
}

/// A character that is no hexadecimal digit counts as -1.
uint32_t readColor(std::string_view field) {
    constexpr std::string_view digits = "0123456789abcdef";
    uint32_t argb = 0;
    for (const unsigned char character : field) {
        if (character != ' ') argb = argb * 16 + uint32_t(digits.find(char(std::tolower(character))));
    }
    return argb;
}

void applyTag(std::string_view fields, sRbText& element) {
    const std::string_view color = takeUntil(fields, '-');
    const std::string_view size = takeUntil(fields, '-');
    const std::string_view font = takeUntil(fields, '-');
    const float vertical = leadingInteger(takeUntil(fields, '-'));
    const float horizontal = leadingInteger(takeUntil(fields, '-'));

    if (color.find_first_not_of(' ') != nowhere) element.argb = readColor(color);
    if (!size.empty()) element.fontSize = leadingInteger(size);
    if (!font.empty()) element.fontName = font;
    if (vertical != 0)
        element.verticalAlignment = vertical == 1 ? VerticalAlign::middle : VerticalAlign::bottom;
    if (horizontal == 1) element.alignment = TextAlign::center;
    if (horizontal == 2) element.alignment = TextAlign::right;
}

/// Where the next style tag after the first character opens: a "<" with the tag name before the next ">".
size_t findNextTag(std::string_view text) {
    for (size_t open = text.find('<', 1); open != nowhere;) {
        const size_t name = text.find(tagName, open);
        if (name == nowhere) break;
        const size_t close = text.substr(0, name).rfind('>');
        if (close == nowhere || close < open) return open;
        open = text.find('<', close);
    }
    return nowhere;
}

/// Appends the element, cut at its line breaks.
void tansformReturnToElement(sRbText element, std::vector<sRbText>& elements) {
    std::string content = std::exchange(element.content, {});
    std::erase(content, '\r');
    if (content.empty()) return elements.push_back(element);

    const auto endPiece = [&] {
        if (!element.content.empty()) elements.push_back(element);
        element.content.clear();
    };
    for (size_t at = 0; at < content.size(); ++at) {
        const bool written = content.compare(at, 2, "/n") == 0;
        if (written || content[at] == '\n') {
            endPiece();
            elements.push_back({.kind = sRbText::Kind::lineBreak});
            at += written;
        } else {
            element.content += content[at];
        }
    }
    endPiece();
}

}  // namespace

float srbRowElement::width() const {
    float sum = 0;
    for (const sRbText& element : elements) sum += element.size.width;
    return sum;
}

void RbfParser::parseRbf(std::string_view markup) {
    clearAllData();
    while (!markup.empty()) applySetting(takeUntil(markup, '^'));
    reParse();
}

void RbfParser::applySetting(std::string_view piece) {
    std::string_view value = piece;
    takeUntil(value, '=');
    const auto names = [piece](std::string_view setting) { return piece.find(setting) != nowhere; };
    if (names("$LockWidth$")) {
        content_.lockWidth = leadingInteger(value);
    } else if (names("$LockHeight$")) {
        content_.lockHeight = leadingInteger(value);
    } else if (names("$IsLockHeight$")) {
        content_.isLockHeight = value.find("true") != nowhere;
    } else if (names("$RowSpace$")) {
        content_.rowSpace = leadingInteger(value);
    } else if (names("$FontName$")) {
        content_.fontName = value;
    } else if (names("$Text$")) {
        content_.text = value;
    }
}

void RbfParser::reParse() {
    parseElements2Row(parseRbfText2Elment());
}

std::vector<sRbText> RbfParser::parseRbfText2Elment() const {
    std::vector<sRbText> elements;
    for (std::string_view rest = content_.text; !rest.empty();) {
        std::string_view piece = rest.substr(0, findNextTag(rest));
        rest.remove_prefix(piece.size());

        sRbText element{.fontName = content_.fontName};
        if (piece.starts_with('<')) {
            const std::string_view tag = takeUntil(piece, '>');
            const size_t name = tag.find(tagName);
            if (name != nowhere) applyTag(tag.substr(name + tagName.size()), element);
        }
        element.content = piece;
        tansformReturnToElement(std::move(element), elements);
    }
    return elements;
}

void RbfParser::parseElements2Row(const std::vector<sRbText>& elements) {
    rows_.clear();
    if (elements.empty()) return;
    rows_.emplace_back();
    std::vector<Glyph> line;
    float x = 0;
    for (const sRbText& element : elements) {
        if (element.kind != sRbText::Kind::text) {
            endRow(line);
            rows_.push_back({.height = rows_.back().height});
            x = 0;
            continue;
        }
        const std::u32string characters = engine::decodeUtf8(unescapeMarkup(element.content));
        if (characters.empty()) line.push_back({.run = &element});
        for (size_t at = 0; at < characters.size(); ++at) {
            const char32_t code = characters[at];
            const Size size = engine::measureCharacter(code, element.fontSize);
            // A space that does not fit hangs at the row's end, so that the next row does not start with it.
            if (x > 0 && x + size.width > content_.lockWidth && code != U' ') {
                // Rows break as labels do (a closing mark never starts a row, nor an opening one ends it):
                // the characters before it go down with it, unless they fill the whole row. A row of this run
                // alone is the run's own characters from the row's first on; only a row that began in an
                // earlier run is put together, so that a long run is not copied again for each of its rows.
                const bool ownRun = line.size() <= at && std::ranges::all_of(line, [&](const Glyph& glyph) {
                                        return glyph.run == &element;
                                    });
                std::u32string joined;
                if (!ownRun) {
                    for (const Glyph& glyph : line) joined += glyph.code;
                    joined += std::u32string_view(characters).substr(at);
                }
                const std::u32string_view row = ownRun
                                                    ? std::u32string_view(characters).substr(at - line.size())
                                                    : std::u32string_view(joined);
                size_t cut = engine::lineEnd(row, line.size());
                if (cut == 0) cut = line.size();
                std::vector<Glyph> carried(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
                line.resize(cut);
                endRow(line);
                rows_.emplace_back();
                line = std::move(carried);
                x = 0;
                for (const Glyph& glyph : line) x += glyph.size.width;
            }
            x += size.width;
            line.push_back({.code = code, .run = &element, .size = size});
        }
    }
    endRow(line);
}

void RbfParser::endRow(std::vector<Glyph>& line) {
    srbRowElement& row = rows_.back();
    const sRbText* run = nullptr;
    for (const Glyph& glyph : line) {
        if (glyph.run != run) {
            run = glyph.run;
            // The run's style without its text: a long run that wraps into many rows is not copied for each.
            row.elements.push_back({.kind = run->kind,
                                    .argb = run->argb,
                                    .fontName = run->fontName,
                                    .fontSize = run->fontSize,
                                    .alignment = run->alignment,
                                    .verticalAlignment = run->verticalAlignment});
            row.alignment = run->alignment;
        }
        if (glyph.code == 0) continue;
        sRbText& element = row.elements.back();
        element.content += engine::encodeUtf8({&glyph.code, 1});
        element.size = {element.size.width + glyph.size.width, glyph.size.height};
        row.height = std::max(row.height, glyph.size.height);
    }
    line.clear();
}
