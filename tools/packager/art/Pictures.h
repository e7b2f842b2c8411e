// Packages the art lists as PNG files, sheets and the list of sheets.
#pragma once

#include "tools/packager/OutputFolder.h"
#include "tools/packager/art/Glyphs.h"

namespace packager {

// Painted frames are kept in `frames`, so that a sheet repaints only those that changed.
// Update it before `package`.
void addPictures(OutputFolder& package, OutputFolder& frames, const fs::path& lists, const Fonts& fonts);

}  // namespace packager
