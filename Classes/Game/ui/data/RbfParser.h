// Turns rich text into rows of styled pieces, wrapped at a fixed width. Bad markup never fails.
//
//     <prop ffffff00-22>A yellow name<prop ffffffff-22> and white text./nA second row.
//
// A tag's fields are colour (ARGB), font size, font name, vertical alignment (0 top, 1 middle, else
// bottom) and the row's alignment (0 left, 1 centre, 2 right); an empty or missing one has its default.
// A full markup carries the settings too: "$LockWidth$=300^$IsLockHeight$=false^$Text$=...".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Engine.h"
#include "engine/render/TextLayout.h"

struct RbfContent {
    float rowSpace = 0;
    std::string fontName = "Helvetica";
    float lockWidth = 200;
    float lockHeight = 100;
    /// Whether the box keeps lockHeight and scrolls, or grows with its text.
    bool isLockHeight = true;
    std::string text;
};

/// A run of text in one style.
struct sRbText {
    enum class Kind { text = 0, lineBreak = 3 };

    Kind kind = Kind::text;
    Size size;
    std::string content;
    uint32_t argb = 0xFFFFFFFF;
    std::string fontName;
    float fontSize = 14;
    engine::TextAlign alignment = engine::TextAlign::left;
    engine::VerticalAlign verticalAlignment = engine::VerticalAlign::top;
};

struct srbRowElement {
    std::vector<sRbText> elements;
    engine::TextAlign alignment = engine::TextAlign::left;
    float height = 0;

    float width() const;
};

class RbfParser {
public:
    /// Starts from the default settings.
    void parseRbf(std::string_view markup);
    /// Lays the text out again with the settings as they are now.
    void reParse();
    void clearAllData() { *this = {}; }

    RbfContent& getRbfContent() { return content_; }
    const RbfContent& getRbfContent() const { return content_; }
    const std::vector<srbRowElement>& getRowElement() const { return rows_; }

private:
    void applySetting(std::string_view piece);
    std::vector<sRbText> parseRbfText2Elment() const;
    void parseElements2Row(const std::vector<sRbText>& elements);
    /// One character of a run; a run without characters is one glyph of code 0.
    struct Glyph {
        char32_t code = 0;
        const sRbText* run = nullptr;
        Size size;
    };
    /// Appends the line's glyphs to the last row, a piece per run, and empties the line.
    void endRow(std::vector<Glyph>& line);

    RbfContent content_;
    std::vector<srbRowElement> rows_;
};
