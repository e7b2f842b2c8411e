// Paints a picture's layers, anti-aliased, with their fills and effects.
#pragma once

#include "tools/packager/art/ArtList.h"
#include "tools/packager/art/Glyphs.h"

namespace packager {

Image paint(const Picture& picture, const Fonts& fonts);

}  // namespace packager
