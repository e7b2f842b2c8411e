// Emoji and text as images, for the painter.
#pragma once

#include "tools/packager/Source.h"
#include "tools/packager/art/Image.h"

namespace packager {

struct Fonts {
    fs::path text;
    fs::path emoji;
};

// Each is as large as fits `size`, and centred in an image of that size. Text and digits are white.
Image drawEmoji(const Fonts& fonts, const std::string& emoji, Vec size, const Place& place);
Image drawText(const Fonts& fonts, const std::string& text, Vec size, const Place& place);
// One character in each of a row of equal cells, `margin` pixels clear of the cell's edges.
Image drawDigits(const Fonts& fonts, const std::string& characters, Vec size, float margin,
                 const Place& place);

}  // namespace packager
